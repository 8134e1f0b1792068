/*
 * Turns recipe lines into instruments, scores and finished sounds. Bake feeds each line to Follow,
 * which opens a block at an instrument or sound line and sends the others to the score, the open
 * instrument or the open sound. A sound is written only when its block closes, at the next such
 * line or at the end of the file.
 */
#include "recipe_book.h"

#include <fstream>

namespace tandril::baker {

void RecipeBook::Bake(const std::filesystem::path& file) {
    std::ifstream in(file);
    if (!in) throw std::runtime_error("cannot read " + file.string());
    int number = 0;
    try {
        for (std::string text; std::getline(in, text);) {
            ++number;
            RecipeLine line(text);
            if (!line.keyword.empty()) Follow(line);
            line.RejectUnreadSettings();
        }
        // Inside the try, so that a last sound that fails to finish is reported with the file name
        // and line as well.
        CloseBlock();
    } catch (const std::exception& error) {
        throw std::runtime_error(file.string() + ":" + std::to_string(number) + ": " + error.what());
    }
}

void RecipeBook::Follow(RecipeLine& line) {
    if (line.keyword == "instrument" || line.keyword == "sound") {
        // Must come before blockName_ changes, since that names the WAV file of the sound that is
        // ending.
        CloseBlock();
        blockName_ = line.name;
        if (line.keyword == "sound") sound_.emplace(line);
    } else if (line.keyword == "chord") {
        score_.DefineChord(line.name, line.tokens);
    } else if (line.keyword == "phrase") {
        score_.ExtendPhrase(line.name, line.tokens);
    } else if (line.keyword == "play") {
        Play(line);
    } else if (const std::optional<Voice> voice = Voice::Read(line)) {
        AddVoice(*voice, line);
    } else {
        throw std::runtime_error("unknown keyword \"" + line.keyword + "\"");
    }
}

void RecipeBook::AddVoice(const Voice& voice, RecipeLine& line) {
    if (!sound_ && !blockName_.empty()) {
        instruments_[blockName_].push_back(voice);
        return;
    }
    Samples samples;
    voice.Render(samples, 1, voice.attack, ++voicesInSound_);
    OpenSound().Add(samples, 0, 1, line.Number("pan", 0), line.Number("send", 1));
}

void RecipeBook::Play(RecipeLine& line) {
    Mix& mix = OpenSound();
    const double step = line.Number("step", mix.StepSeconds());
    // Bars count from 1 and use the sound's own step even where this line sets another: bar 3 at
    // 0.1 s a step starts at 3.2 s.
    const double start = line.Number("at", 0) + (line.Number("bar", 1) - 1) * 16 * mix.StepSeconds();
    const double gain = line.Number("gain", 1), pan = line.Number("pan", 0), send = line.Number("send", 1);
    const double transpose = line.Number("pitch", 1), legato = line.Number("legato", 0.9);
    const std::vector<double> echo = line.Numbers("echo", {0, 0});
    const std::string chart = line.Text("over");

    for (const Strike& strike : chart.empty() ? score_.Read(line.tokens) : score_.ReadOver(line.tokens, chart)) {
        for (double frequency : strike.frequencies) {
            const Samples& note = Note(line.name, frequency * transpose, strike.length * step * legato);
            const double at = start + strike.start * step;
            mix.Add(note, at, gain * strike.accent, pan, send);
            // The echo sounds on the other side: a note panned right repeats at -0.7, one at the
            // centre or left at 0.7.
            if (echo[1] > 0)
                mix.Add(note, at + echo[0] * step, gain * strike.accent * echo[1], pan > 0 ? -0.7 : 0.7, send);
        }
    }
}

const Samples& RecipeBook::Note(const std::string& instrument, double frequency, double seconds) {
    const auto voices = instruments_.find(instrument);
    if (voices == instruments_.end()) throw std::runtime_error("unknown instrument \"" + instrument + "\"");
    // The lookup adds an empty entry for a new note, which is then rendered and kept. Seeds start
    // at 1 for every note, and map references stay valid as more notes are added.
    Samples& note = notes_[{instrument, frequency, seconds}];
    if (note.empty()) {
        unsigned seed = 0;
        for (const Voice& voice : voices->second) voice.Render(note, frequency, seconds, ++seed);
    }
    return note;
}

Mix& RecipeBook::OpenSound() {
    if (!sound_) throw std::runtime_error("this line belongs under a \"sound\" line");
    return *sound_;
}

void RecipeBook::CloseBlock() {
    if (sound_) {
        sound_->Finish();
        sound_->WriteWav(outputFolder_ / (blockName_ + ".wav"));
    }
    sound_.reset();
    blockName_.clear();
    voicesInSound_ = 0;
}

}  // namespace tandril::baker
