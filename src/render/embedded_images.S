/* The image library made by the build, linked in as bytes. */
#define EMBED_BEGIN tinsel_image_library_begin
#define EMBED_END tinsel_image_library_end
#define EMBED_PATH TINSEL_LIBRARY_PATH
#include "platform/base/embed_file.S.inc"
