/*
 * Keeps up to five layers of text and pictures and puts those due at the moment over the game's
 * picture. The Show calls only store state: the question and the options are turned into layers at
 * once, while the notice, the hints and the pause plate are marked stale and built when Shown next
 * needs them. Render and LayOver both start from Shown, so the two ways of drawing agree on what
 * is visible and in which order. Render goes through cached textures, LayOver works on the canvas
 * pixels directly.
 */
#include "platform/sdl/overlay.h"

#include <algorithm>
#include <utility>

#include "platform/base/diagnostics.h"

namespace tinsel {

namespace {

// Notices sit low on the left, over the tree's gifts and the start of the
// title's roll, clear of the playfield's middle.
constexpr int NoticeLeft = 16, NoticeBottom = ScreenHeight - 16;

// The hints sit on the picture's foot, below the intro's resting lines and
// the title's roll as it reads; they fade in over this long.
constexpr int HintsBottom = ScreenHeight - 2;
constexpr auto HintsFadeIn = std::chrono::milliseconds(600);

}  // namespace

void Overlay::ShowNotice(const std::string& text, Time until, std::vector<ArgbPicture> pictures,
                         bool small) {
    noticeText_ = text;
    noticePictures_ = std::move(pictures);
    noticeSmall_ = small;
    noticeMade_ = false;
    noticeUntil_ = until;
}

void Overlay::ShowLeaveQuestion(InputScreen screen, bool pad) {
    Canvas canvas = LeavePlate(font_, screen, pad);
    // Centred on the picture: a canvas 300 wide on the 640 wide screen starts at 170.
    const int left = (ScreenWidth - canvas.width) / 2, top = (ScreenHeight - canvas.height) / 2;
    question_ = MakeLayer(std::move(canvas), left, top);
    questionShown_ = true;
}

void Overlay::ShowOptions(Canvas canvas) {
    const int left = (ScreenWidth - canvas.width) / 2, top = (ScreenHeight - canvas.height) / 2;
    options_ = MakeLayer(std::move(canvas), left, top);
    optionsShown_ = true;
}

void Overlay::ShowHints(const std::string& line, Time since) {
    // The same line given again keeps its start time, so repeated calls do not restart the fade.
    if (line == hintsLine_) return;
    hintsLine_ = line;
    hintsMade_ = false;
    hintsSince_ = since;
}

Overlay::Layer Overlay::MakeLayer(Canvas canvas, int x, int y) {
    // The size is read before the canvas is moved away. The null texture makes TextureOf upload
    // the new pixels at the next Render.
    const SDL_Rect place{x, y, canvas.width, canvas.height};
    return {std::move(canvas), place, nullptr};
}

SDL_Texture* Overlay::TextureOf(SDL_Renderer* renderer, Layer& layer) {
    if (layer.texture) return layer.texture.get();
    const Canvas& canvas = layer.canvas;
    layer.texture.reset(SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888,
                                          SDL_TEXTUREACCESS_STATIC, canvas.width, canvas.height));
    // The texture stays null, so the next Render tries again.
    if (!layer.texture) {
        Warn("cannot show a notice: ", SDL_GetError());
        return nullptr;
    }
    // The pitch is in bytes, four to a pixel: a row of 200 pixels is 800.
    SDL_UpdateTexture(layer.texture.get(), nullptr, canvas.pixels.data(),
                      canvas.width * static_cast<int>(sizeof(uint32_t)));
    SDL_SetTextureBlendMode(layer.texture.get(), SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(layer.texture.get(), SDL_ScaleModeLinear);
    return layer.texture.get();
}

std::array<Overlay::Layer*, 3> Overlay::Shown() {
    if (!noticeMade_) {
        Canvas canvas = noticeSmall_ ? MarkPlate(font_, noticeText_)
                                     : NoticePlate(font_, noticeText_, noticePictures_);
        // The lower edge is fixed, so a taller notice grows upwards.
        const int top = NoticeBottom - canvas.height;
        notice_ = MakeLayer(std::move(canvas), NoticeLeft, top);
        noticeMade_ = true;
    }
    if (!hintsMade_) {
        // Drops the old strip first, so that an emptied line leaves nothing to draw.
        hints_ = {};
        if (!hintsLine_.empty()) {
            Canvas canvas = HintStrip(font_, hintsLine_);
            const int left = (ScreenWidth - canvas.width) / 2, top = HintsBottom - canvas.height;
            hints_ = MakeLayer(std::move(canvas), left, top);
        }
        hintsMade_ = true;
    }
    if (plateShown_ && !plateMade_) {
        Canvas canvas = PausePlate(font_, plateKeys_);
        const int left = (ScreenWidth - canvas.width) / 2, top = (ScreenHeight - canvas.height) / 2;
        plate_ = MakeLayer(std::move(canvas), left, top);
        plateMade_ = true;
    }
    const auto now = std::chrono::steady_clock::now();
    // The options would hide half of it, and their own lines say as much.
    const bool notice = notice_.canvas.width > 0 && now < noticeUntil_ && !optionsShown_;
    const bool hints = hints_.canvas.width > 0;
    if (hints) {
        // The share of the fade gone by, held to 0..1: 150 of 600 ms gives 0.25, an opacity of 63.
        const double faded = std::chrono::duration<double>(now - hintsSince_) / HintsFadeIn;
        hints_.opacity = static_cast<uint8_t>(std::clamp(faded, 0.0, 1.0) * 255);
    }
    // At most one of these shows: options before question before plate. The flags underneath stay
    // set, so hiding the options brings back what they covered.
    Layer* held = optionsShown_    ? &options_
                  : questionShown_ ? &question_
                                   : (plateShown_ ? &plate_ : nullptr);
    // Drawn in this order, the held layer ends up on top.
    return {notice ? &notice_ : nullptr, hints ? &hints_ : nullptr, held};
}

bool Overlay::Render(SDL_Renderer* renderer) {
    bool any = false;
    for (Layer* layer : Shown()) {
        if (layer == nullptr) continue;
        // Counts as shown even if its texture could not be made.
        any = true;
        if (SDL_Texture* texture = TextureOf(renderer, *layer)) {
            SDL_SetTextureAlphaMod(texture, layer->opacity);
            SDL_RenderCopy(renderer, texture, nullptr, &layer->place);
        }
    }
    return any;
}

bool Overlay::LayOver(const PixelTarget& target) {
    bool any = false;
    for (Layer* layer : Shown()) {
        if (layer == nullptr) continue;
        any = true;
        // Qualified, because the member of the same name hides the free function.
        tinsel::LayOver(layer->canvas, layer->place.x, layer->place.y, target, layer->opacity);
    }
    return any;
}

}  // namespace tinsel
