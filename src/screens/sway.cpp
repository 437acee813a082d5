#include "screens/sway.h"

#include "app/game.h"
#include "screens/wobble.h"

namespace tinsel {

void Sway::Draw(int32_t x, int32_t y, int32_t image, int32_t element, int32_t amplitude) const {
    tinsel::Draw(*game_.BackSurface, x + Offset(element, amplitude), y, true, game_.Images[image]);
}

void Sway::Print(int32_t x, int32_t y, std::string_view text, int32_t element,
                 int32_t amplitude) const {
    game_.Print(x + Offset(element, amplitude), y, text);
}

int32_t Sway::Offset(int32_t element, int32_t amplitude) const {
    return WobbleOffset(phases_[element], amplitude);
}

}  // namespace tinsel
