/*
 * Moves a picture or text sideways by the sine of its element's phase, then draws it. Phases are
 * read here, not advanced, so a screen advances them before drawing.
 */
#include "screens/sway.h"

#include "render/text.h"
#include "screens/wobble.h"

namespace tinsel {

void Sway::Draw(int32_t x, int32_t y, int32_t image, int32_t element, int32_t amplitude) const {
    // The qualifier reaches the free function; a bare Draw would find this member.
    tinsel::Draw(*render_.BackSurface, x + Offset(element, amplitude), y, true,
                 render_.Images[image]);
}

void Sway::Print(int32_t x, int32_t y, std::string_view text, int32_t element,
                 int32_t amplitude) const {
    tinsel::Print(render_, x + Offset(element, amplitude), y, text);
}

int32_t Sway::Offset(int32_t element, int32_t amplitude) const {
    return WobbleOffset(phases_[element], amplitude);
}

}  // namespace tinsel
