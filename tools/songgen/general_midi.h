// General MIDI instruments (programs counted from 0) and drum keys of channel 10.
#pragma once

namespace songgen::gm {

// These go out unchanged as the program byte, so each is one below its number in lists that count
// from 1: the violin, 41 there, is 40.
constexpr int kPiano = 0;
constexpr int kCelesta = 8;
constexpr int kGlockenspiel = 9;
constexpr int kMusicBox = 10;
constexpr int kTubularBells = 14;
constexpr int kAcousticBass = 32;
constexpr int kViolin = 40;
constexpr int kCello = 42;
constexpr int kPizzicato = 45;
constexpr int kHarp = 46;
constexpr int kStrings = 48;
constexpr int kChoir = 52;
constexpr int kTrumpet = 56;
constexpr int kHorn = 60;
constexpr int kBrass = 61;
constexpr int kOboe = 68;
constexpr int kBassoon = 70;
constexpr int kClarinet = 71;
constexpr int kFlute = 73;

// On the drum channel the key selects an instrument, not a pitch.
constexpr int kBassDrum = 36;
constexpr int kClosedHat = 42;
constexpr int kCrash = 49;
constexpr int kHighWood = 76;
constexpr int kLowWood = 77;
constexpr int kTriangle = 81;
constexpr int kJingleBell = 83;

}  // namespace songgen::gm
