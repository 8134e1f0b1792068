/*
 * Bakes the recipe files into the output folder in the order given, as later ones can use what
 * earlier ones define, and stops at the first error.
 */
#include <iostream>

#include "recipe_book.h"

int main(int argc, char** argv) {
    if (argc < 3) {
        std::cerr << "usage: sound-baker OUTPUT_FOLDER RECIPE_FILE...\n";
        return 2;
    }
    try {
        std::filesystem::create_directories(argv[1]);
        tandril::baker::RecipeBook book(argv[1]);
        for (int i = 2; i < argc; ++i) book.Bake(argv[i]);
    } catch (const std::exception& error) {
        std::cerr << "sound-baker: " << error.what() << '\n';
        return 1;
    }
    return 0;
}
