// An input sink that writes down what the game was told, one line an event:
// "down VK", "press CODE", "close".
#pragma once

#include <string>
#include <vector>

#include "platform/platform.h"

namespace tinsel {

class RecordingSink final : public InputSink {
public:
    void FormKeyDown(uint16_t key) override { log.push_back("down " + std::to_string(key)); }
    void FormKeyPress(uint8_t key) override { log.push_back("press " + std::to_string(key)); }
    void FormClose() override { log.push_back("close"); }
    bool Ended() const override { return false; }
    InputScreen Screen() const override { return screen; }
    std::string_view NameTyped() const override { return name; }
    SoundSwitches Switches() const override { return switches; }

    std::vector<std::string> log;
    InputScreen screen = InputScreen::Menu;
    std::string name;
    SoundSwitches switches;
};

}  // namespace tinsel
