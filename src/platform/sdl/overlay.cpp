#include "platform/sdl/overlay.h"

#include "platform/diagnostics.h"

namespace tinsel {

namespace {

// Notices sit low on the left, over the tree's gifts and the start of the
// title's roll, clear of the playfield's middle.
constexpr int NoticeLeft = 16, NoticeBottom = ScreenHeight - 16;

}  // namespace

void Overlay::ShowNotice(const std::string& text, Time until) {
    noticeText_ = text;
    noticeMade_ = false;
    noticeUntil_ = until;
}

Overlay::Layer Overlay::MakeLayer(SDL_Renderer* renderer, const Canvas& canvas, int x, int y) {
    Layer layer{Texture(SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888,
                                          SDL_TEXTUREACCESS_STATIC, canvas.width, canvas.height)),
                {x, y, canvas.width, canvas.height}};
    if (!layer.texture) {
        Warn("cannot show a notice: ", SDL_GetError());
        return layer;
    }
    SDL_UpdateTexture(layer.texture.get(), nullptr, canvas.pixels.data(),
                      canvas.width * static_cast<int>(sizeof(uint32_t)));
    SDL_SetTextureBlendMode(layer.texture.get(), SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(layer.texture.get(), SDL_ScaleModeLinear);
    return layer;
}

bool Overlay::Render(SDL_Renderer* renderer) {
    if (!noticeMade_) {
        const Canvas canvas = NoticePlate(font_, noticeText_);
        notice_ = MakeLayer(renderer, canvas, NoticeLeft, NoticeBottom - canvas.height);
        noticeMade_ = true;
    }
    const bool notice = notice_.texture && std::chrono::steady_clock::now() < noticeUntil_;
    if (notice) SDL_RenderCopy(renderer, notice_.texture.get(), nullptr, &notice_.place);
    if (!plateShown_) return notice;
    if (!plate_.texture) {
        const Canvas canvas = PausePlate(font_);
        plate_ = MakeLayer(renderer, canvas, (ScreenWidth - canvas.width) / 2,
                           (ScreenHeight - canvas.height) / 2);
    }
    if (plate_.texture) SDL_RenderCopy(renderer, plate_.texture.get(), nullptr, &plate_.place);
    return true;
}

}  // namespace tinsel
