# The data folder's files by name, for the rules that write, install and copy
# them; platform/files/data_files.h names the same files for the code
# (DataFilesTest holds the two the same).
set(TINSEL_SAMPLE_NAMES 000.t98 001.t98 002.t98 003.t98 004.t98 005.t98)
set(TINSEL_SONG_NAMES 006.t98 007.t98 008.t98 009.t98 010.t98)
set(TINSEL_RENDER_NAMES 006.ogg 007.ogg 008.ogg 009.ogg 010.ogg)
set(TINSEL_SCORE_NAME 011.t98)
# What the build makes: all but the score table, which is the player's.
set(TINSEL_MADE_DATA_NAMES ${TINSEL_SAMPLE_NAMES} ${TINSEL_SONG_NAMES} ${TINSEL_RENDER_NAMES})
