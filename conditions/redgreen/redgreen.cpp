// Evaluates a compound condition on three fixed integers and prints the verdict as a colour.

#include "console/cp850.hpp"

#include <cstdio>
#include <iostream>

int main() {
    const int a = 2;
    const int b = 5;
    const int c = 7;

    if ((a < b && c <= a + b) || a - b < c) {
        std::cout << "\nGRÜN"_cp850;
    } else {
        std::cout << "\nROT";
    }

    // Unlike a read from cin, getchar may wait with the word still in the output buffer.
    std::cout << std::flush;
    std::getchar();
    std::getchar();
    return 0;
}
