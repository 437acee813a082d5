// The game's five songs, each a whole standard MIDI file.
#pragma once

#include "midi_file.h"

namespace songgen {

Bytes IntroSong();      // "Silent Night", under the intro story
Bytes TitleSong();      // "Deck the Halls", on the title screen
Bytes GameOverSong();   // "God Rest Ye Merry Gentlemen", a short sad phrase
Bytes NameEntrySong();  // "Joy to the World", for a new high score
Bytes GameSong();       // Jingle Bells, Good King Wenceslas, We Wish You a Merry Christmas

}  // namespace songgen
