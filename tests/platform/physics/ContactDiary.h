/*
 * Turns contact callbacks into lines of text that a test can compare in order. Both the 2D and the
 * 3D callbacks go through write() with the same words, so one expectation serves either world:
 * hit, on and off for solid contacts, into, in and out for triggers.
 */
#pragma once

#include <string>
#include <vector>

#include "platform/scene/Behaviour.h"

namespace ridgerun {

/// Writes down the contacts that reach its object, as "hit Own>Other"; a run of equal lines is one.
class ContactDiary final : public Behaviour {
public:
    std::vector<std::string> lines;

private:
    void write(std::string_view what, const Contact& contact) {
        const std::string line = fmt::format("{} {}>{}", what, contact.own.name, contact.other.name);
        // Only the last line is compared. A contact that stays for many frames gives one "on"
        // line, but two contacts reported in turn, A, B, A, B, give four.
        if (lines.empty() || lines.back() != line) lines.push_back(line);
    }

    void onCollisionEnter2D(const Contact& contact) override { write("hit", contact); }
    void onCollisionStay2D(const Contact& contact) override { write("on", contact); }
    void onCollisionExit2D(const Contact& contact) override { write("off", contact); }
    void onTriggerEnter2D(const Contact& contact) override { write("into", contact); }
    void onTriggerStay2D(const Contact& contact) override { write("in", contact); }
    void onTriggerExit2D(const Contact& contact) override { write("out", contact); }
    void onCollisionEnter3D(const Contact& contact) override { write("hit", contact); }
    void onCollisionStay3D(const Contact& contact) override { write("on", contact); }
    void onCollisionExit3D(const Contact& contact) override { write("off", contact); }
    void onTriggerEnter3D(const Contact& contact) override { write("into", contact); }
    void onTriggerStay3D(const Contact& contact) override { write("in", contact); }
    void onTriggerExit3D(const Contact& contact) override { write("out", contact); }
};

}  // namespace ridgerun
