/* The window icon made by the build (artgen), linked in as ARGB pixels. */
#define EMBED_BEGIN tinsel_window_icon_begin
#define EMBED_END tinsel_window_icon_end
#define EMBED_PATH TINSEL_WINDOW_ICON_PATH
#include "platform/base/embed_file.S.inc"
