#include "platform/sdl/overlay.h"

#include <utility>

#include "platform/base/diagnostics.h"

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

Overlay::Layer Overlay::MakeLayer(Canvas canvas, int x, int y) {
    const SDL_Rect place{x, y, canvas.width, canvas.height};
    return {std::move(canvas), place, nullptr};
}

SDL_Texture* Overlay::TextureOf(SDL_Renderer* renderer, Layer& layer) {
    if (layer.texture) return layer.texture.get();
    const Canvas& canvas = layer.canvas;
    layer.texture.reset(SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888,
                                          SDL_TEXTUREACCESS_STATIC, canvas.width, canvas.height));
    if (!layer.texture) {
        Warn("cannot show a notice: ", SDL_GetError());
        return nullptr;
    }
    SDL_UpdateTexture(layer.texture.get(), nullptr, canvas.pixels.data(),
                      canvas.width * static_cast<int>(sizeof(uint32_t)));
    SDL_SetTextureBlendMode(layer.texture.get(), SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(layer.texture.get(), SDL_ScaleModeLinear);
    return layer.texture.get();
}

std::array<Overlay::Layer*, 2> Overlay::Shown() {
    if (!noticeMade_) {
        Canvas canvas = NoticePlate(font_, noticeText_);
        const int top = NoticeBottom - canvas.height;
        notice_ = MakeLayer(std::move(canvas), NoticeLeft, top);
        noticeMade_ = true;
    }
    if (plateShown_ && !plateMade_) {
        Canvas canvas = PausePlate(font_);
        const int left = (ScreenWidth - canvas.width) / 2, top = (ScreenHeight - canvas.height) / 2;
        plate_ = MakeLayer(std::move(canvas), left, top);
        plateMade_ = true;
    }
    const bool notice = notice_.canvas.width > 0 && std::chrono::steady_clock::now() < noticeUntil_;
    return {notice ? &notice_ : nullptr, plateShown_ ? &plate_ : nullptr};
}

bool Overlay::Render(SDL_Renderer* renderer) {
    bool any = false;
    for (Layer* layer : Shown()) {
        if (layer == nullptr) continue;
        any = true;
        if (SDL_Texture* texture = TextureOf(renderer, *layer))
            SDL_RenderCopy(renderer, texture, nullptr, &layer->place);
    }
    return any;
}

bool Overlay::LayOver(const PixelTarget& target) {
    bool any = false;
    for (Layer* layer : Shown()) {
        if (layer == nullptr) continue;
        any = true;
        tinsel::LayOver(layer->canvas, layer->place.x, layer->place.y, target);
    }
    return any;
}

}  // namespace tinsel
