// The X server's picture: the page goes over at its own size through shared
// memory into a pixmap, which RENDER scales onto the window.
#include <sys/ipc.h>
#include <sys/shm.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>

#include "platform/sdl/host.h"
#include "platform/sdl/x11_loss.h"

// Last: they bring Xlib's macros.
#include <SDL2/SDL_syswm.h>
#include <X11/Xutil.h>
#include <X11/extensions/XShm.h>
#include <X11/extensions/Xrender.h>

namespace tinsel {

namespace {

// Requests made while this is set answer with errors rather than end the
// program: Xlib's handler is a plain function.
bool requestsFailed = false;

int NoteFailure(Display*, XErrorEvent*) {
    requestsFailed = true;
    return 0;
}

// X's rectangles are 16-bit.
XRectangle Box(const PageRect& r) {
    return {static_cast<short>(r.x), static_cast<short>(r.y), static_cast<unsigned short>(r.width),
            static_cast<unsigned short>(r.height)};
}

class X11Picture final : public ServerPicture {
public:
    // `renderErrors`: the first of RENDER's error codes on this display.
    X11Picture(Display* display, ::Window window, int renderErrors)
        : display_(display), window_(window), renderErrors_(renderErrors) {}
    ~X11Picture() override;
    X11Picture(const X11Picture&) = delete;
    X11Picture& operator=(const X11Picture&) = delete;

    // False where the display cannot take our pixels as they are, or cannot
    // reach our memory (a display on another machine).
    bool Open();

    PixelTarget Pixels() override {
        return {reinterpret_cast<uint32_t*>(image_->data), image_->bytes_per_line, 1};
    }
    void Fit(int windowWidth, int windowHeight, int scale) override;
    void Show(const PageChanges& changes) override;
    void ShowWhole() override;

private:
    bool MakeImage(const XWindowAttributes& window);
    bool AttachMemory();
    void MakePictures(const XWindowAttributes& window, XRenderPictFormat* format);
    void Send(const PageRect& r);

    Display* display_;
    ::Window window_;
    int renderErrors_;
    XShmSegmentInfo memory_{};
    XImage* image_ = nullptr;
    bool attached_ = false;
    Pixmap pixmap_ = 0;
    GC gc_ = nullptr;
    Picture page_ = 0;  // the pixmap, read through the scale
    Picture onWindow_ = 0;
    WindowLayout layout_;
};

bool X11Picture::Open() {
    XWindowAttributes window;
    if (XGetWindowAttributes(display_, window_, &window) == 0) return false;
    XRenderPictFormat* format = XRenderFindVisualFormat(display_, window.visual);
    if (format == nullptr || !MakeImage(window)) return false;
    XSync(display_, False);
    requestsFailed = false;
    const XErrorHandler before = XSetErrorHandler(NoteFailure);
    attached_ = AttachMemory();
    if (attached_) MakePictures(window, format);
    XSync(display_, False);
    XSetErrorHandler(before);
    if (!attached_ || requestsFailed) return false;
    // The server frees a window's pictures with it.
    WatchWithWindow(onWindow_, renderErrors_ + BadPicture);
    return true;
}

bool X11Picture::MakeImage(const XWindowAttributes& window) {
    image_ = XShmCreateImage(display_, window.visual, static_cast<unsigned>(window.depth), ZPixmap,
                             nullptr, &memory_, ScreenWidth, ScreenHeight);
    // Our colours are 0xFFRRGGBB, little-endian: the display must read them so.
    return image_ != nullptr && image_->bits_per_pixel == 32 && image_->byte_order == LSBFirst &&
           image_->red_mask == 0xFF0000 && image_->green_mask == 0xFF00 &&
           image_->blue_mask == 0xFF;
}

bool X11Picture::AttachMemory() {
    const size_t bytes = static_cast<size_t>(image_->bytes_per_line) * ScreenHeight;
    memory_.shmid = shmget(IPC_PRIVATE, bytes, IPC_CREAT | 0600);
    if (memory_.shmid < 0) return false;
    void* const at = shmat(memory_.shmid, nullptr, 0);
    // shmat fails with (void*)-1.
    if (reinterpret_cast<intptr_t>(at) == -1) {
        shmctl(memory_.shmid, IPC_RMID, nullptr);
        return false;
    }
    memory_.shmaddr = image_->data = static_cast<char*>(at);
    memory_.readOnly = False;
    XShmAttach(display_, &memory_);
    XSync(display_, False);
    // Gone once both sides have let go of it, however the game ends.
    shmctl(memory_.shmid, IPC_RMID, nullptr);
    return !requestsFailed;
}

void X11Picture::MakePictures(const XWindowAttributes& window, XRenderPictFormat* format) {
    pixmap_ = XCreatePixmap(display_, window_, ScreenWidth, ScreenHeight,
                            static_cast<unsigned>(window.depth));
    gc_ = XCreateGC(display_, pixmap_, 0, nullptr);
    page_ = XRenderCreatePicture(display_, pixmap_, format, 0, nullptr);
    onWindow_ = XRenderCreatePicture(display_, window_, format, 0, nullptr);
}

X11Picture::~X11Picture() {
    if (onWindow_ != 0) XRenderFreePicture(display_, onWindow_);
    if (page_ != 0) XRenderFreePicture(display_, page_);
    if (gc_ != nullptr) XFreeGC(display_, gc_);
    if (pixmap_ != 0) XFreePixmap(display_, pixmap_);
    if (attached_) XShmDetach(display_, &memory_);
    XSync(display_, False);
    if (memory_.shmaddr != nullptr) shmdt(memory_.shmaddr);
    if (image_ == nullptr) return;
    // The memory was ours, not Xlib's to free.
    image_->data = nullptr;
    XDestroyImage(image_);
}

void X11Picture::Fit(int windowWidth, int windowHeight, int scale) {
    layout_ = CentredLayout(windowWidth, windowHeight, scale);
    // From the window's pixels to the page's: nearest, so each page pixel is
    // a square of the window's.
    const XFixed step = XDoubleToFixed(1.0 / scale), one = XDoubleToFixed(1.0);
    XTransform toPage{{{step, 0, 0}, {0, step, 0}, {0, 0, one}}};
    XRenderSetPictureTransform(display_, page_, &toPage);
    XRenderSetPictureFilter(display_, page_, FilterNearest, nullptr, 0);
}

void X11Picture::Send(const PageRect& r) {
    const auto width = static_cast<unsigned>(r.width), height = static_cast<unsigned>(r.height);
    XShmPutImage(display_, pixmap_, gc_, image_, r.x, r.y, r.x, r.y, width, height, False);
    const int scale = layout_.scale;
    XRenderComposite(display_, PictOpSrc, page_, None, onWindow_, r.x * scale, r.y * scale, 0, 0,
                     layout_.picture.x + r.x * scale, layout_.picture.y + r.y * scale,
                     width * scale, height * scale);
}

void X11Picture::Show(const PageChanges& changes) {
    for (int i = 0; i < changes.count; ++i) Send(changes.rects[i]);
    // The server has read our memory once it answers.
    XSync(display_, False);
}

void X11Picture::ShowWhole() {
    std::array<XRectangle, std::tuple_size_v<decltype(layout_.borders)>> borders{};
    for (size_t i = 0; i < borders.size(); ++i) borders[i] = Box(layout_.borders[i]);
    const XRenderColor black{0, 0, 0, 0xFFFF};
    XRenderFillRectangles(display_, PictOpSrc, onWindow_, &black, borders.data(),
                          static_cast<int>(borders.size()));
    Send(WholePage);
    XSync(display_, False);
}

}  // namespace

std::unique_ptr<ServerPicture> OpenServerPicture(SDL_Window* window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return nullptr;
    Display* display = info.info.x11.display;
    int event = 0, error = 0;
    if (!XShmQueryExtension(display) || !XRenderQueryExtension(display, &event, &error)) {
        return nullptr;
    }
    auto picture = std::make_unique<X11Picture>(display, info.info.x11.window, error);
    if (picture->Open()) return picture;
    // What could not be made cannot be freed either: quietly.
    const XErrorHandler before = XSetErrorHandler(NoteFailure);
    picture.reset();
    XSetErrorHandler(before);
    return nullptr;
}

}  // namespace tinsel
