#pragma once

#include <filesystem>
#include <iosfwd>
#include <string>
#include <vector>

#include "driver/Hands.h"

namespace ridgerun {

/// Runs the playtest language (docs/playtest.md). A line that fails throws, with its file and number:
/// `BadScript` if it makes no sense, a plain `Fault` if the game let it down.
class Script {
public:
    explicit Script(Session& device, int seed = 1) : session(device), hands(device), chance(seed) {}

    void runFile(const std::filesystem::path& file);
    void run(std::istream& lines, const std::string& name);
    /// The same, for lines in one text.
    void run(std::string_view lines, const std::string& name);
    void runLine(std::string_view line);
    /// Lifts the fingers that the last line left down.
    void letGo() { hands.rest(0); }

private:
    /// The words of a line after its command.
    struct Words {
        std::vector<std::string> texts;
        std::vector<bool> quoted;

        static Words of(std::string_view line);
        std::size_t size() const { return texts.size(); }
        const std::string& operator[](std::size_t i) const { return texts[i]; }
        float number(std::size_t i) const;
        int frames(std::size_t i) const;
        Vec2 point(std::size_t i) const;
    };
    struct Command;
    static const Command commands[];

    /// Lets up to `frames` pass until the condition at the start of `words` holds.
    void await(const Words& words, int frames);
    void until(const Words& words);
    void listControls();
    std::filesystem::path nearScript(const std::string& path) const;

    Session& session;
    Hands hands;
    Random chance;
    std::vector<std::filesystem::path> files;  ///< The scripts that are running, outermost first.
};

}  // namespace ridgerun
