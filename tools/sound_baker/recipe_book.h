#pragma once

#include <filesystem>

#include "mix.h"
#include "score.h"

namespace tandril::baker {

// Reads recipe files in order and writes a WAV file for each sound in them.
// Instruments, chords and phrases stay known from one file to the next.
class RecipeBook {
public:
    explicit RecipeBook(std::filesystem::path outputFolder) : outputFolder_(std::move(outputFolder)) {}

    // Throws, naming the file and line, when a recipe is wrong.
    void Bake(const std::filesystem::path& file);

private:
    void Follow(RecipeLine& line);
    void AddVoice(const Voice& voice, RecipeLine& line);
    void Play(RecipeLine& line);
    const Samples& Note(const std::string& instrument, double frequency, double seconds);
    Mix& OpenSound();
    void CloseBlock();

    std::filesystem::path outputFolder_;
    Score score_;
    std::map<std::string, std::vector<Voice>> instruments_;
    // A score strikes the same few notes over and over.
    std::map<std::tuple<std::string, double, double>, Samples> notes_;
    std::string blockName_;
    std::optional<Mix> sound_;
    unsigned voicesInSound_ = 0;
};

}  // namespace tandril::baker
