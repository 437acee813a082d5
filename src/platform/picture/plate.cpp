/*
 * Composes the platform's overlay pictures in plain memory: a rounded plate with gold edging, with
 * letters, small pictures and a focus marker laid over it. The public functions work alike: they
 * measure their text from a fixed letter advance, make a plate of that size, then walk a `y`
 * cursor down it while writing. What is laid on a canvas goes through Blend, which clips at the
 * canvas's edge and mixes in premultiplied form, while the canvas itself keeps straight alpha.
 * Heights are summed before anything is drawn, so a change to a step of the cursor needs the same
 * change in the sum.
 */
#include "platform/picture/plate.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "platform/base/plain_text.h"
#include "platform/input/key_hints.h"
#include "platform/picture/page.h"

namespace tinsel {

namespace {

// The letters' advance in the game's own text, and two sizes of them here.
constexpr int Advance = 16;
// A size of 4 keeps the letter's pixels as they are and advances 16; a size of 3 advances 12.
constexpr int FullSize = 4, SmallSize = 3;  // quarters: 1x for headings, 3/4 for the rest
// The row pitch for letters of SmallSize; headings step by 36 instead.
constexpr int SmallLine = 28;

constexpr uint32_t PlateColour = 0xE0101A33;  // night blue, mostly opaque
constexpr uint32_t EdgeColour = 0xFFD9B24A;   // tinsel gold
constexpr uint32_t ShadowColour = 0xA0000000;
constexpr int Margin = 22;
constexpr int CornerRadius = 10;

// Alpha runs from 0 to 1 and the colours from 0 to 255 times alpha, so that sums and means give a
// clear pixel's colour no weight.
struct Argb {
    double a, r, g, b;  // r, g, b premultiplied
};

// For example 0x80FF0000 has alpha 128 / 255, about 0.502, and so a red of 128 rather than 255.
Argb Unpack(uint32_t c) {
    const double a = (c >> 24) / 255.0;
    return {a, ((c >> 16) & 0xFF) * a, ((c >> 8) & 0xFF) * a, (c & 0xFF) * a};
}

// Divides alpha back out of the colours, so a clear pixel must return first or it would divide by
// zero. Adding 0.5 turns the truncating cast into rounding, and the clamp catches sums that
// floating point carried just past the range.
uint32_t Pack(const Argb& c) {
    if (c.a <= 0) return 0;
    const auto channel = [&](double premultiplied) {
        return static_cast<uint32_t>(std::clamp(premultiplied / c.a + 0.5, 0.0, 255.0));
    };
    const auto alpha = static_cast<uint32_t>(std::clamp(c.a * 255.0 + 0.5, 0.0, 255.0));
    return alpha << 24 | channel(c.r) << 16 | channel(c.g) << 8 | channel(c.b);
}

// Lays `colour`, scaled by `cover` (0..1), over the pixel.
void Blend(Canvas& canvas, int x, int y, const Argb& colour, double cover) {
    // Callers rely on this clipping: text wider than its canvas starts at a negative column, and
    // shadows reach two pixels beyond their letters.
    if (x < 0 || y < 0 || x >= canvas.width || y >= canvas.height || cover <= 0) return;
    uint32_t& pixel = canvas.At(x, y);
    const Argb under = Unpack(pixel);
    // The usual "over" mix. An opaque colour at cover 0.25 over a pixel of alpha 0.8 gives 0.25 +
    // 0.8 * 0.75 = 0.85.
    const double a = colour.a * cover, keep = 1 - a;
    pixel = Pack({a + under.a * keep, colour.r * cover + under.r * keep,
                  colour.g * cover + under.g * keep, colour.b * cover + under.b * keep});
}

// The letter at `size` quarters: each pixel the mean of 4 x 4 samples, so
// that a smaller letter keeps its strokes smooth.
Argb Sample(const Glyph& glyph, double x, double y, double step) {
    // `x` and `y` are the top left of the sampled square in the letter's own pixels and `step` is
    // its side. At size 3 the step is 4/3, so the first square samples at 0.17, 0.5, 0.83 and
    // 1.17: three parts of the first pixel and one of the second. At size 4 all samples hit the
    // same pixel and it comes out unchanged.
    constexpr int N = 4;
    Argb sum{0, 0, 0, 0};
    for (int j = 0; j < N; ++j) {
        for (int i = 0; i < N; ++i) {
            const int sx = static_cast<int>(x + (i + 0.5) * step / N);
            const int sy = static_cast<int>(y + (j + 0.5) * step / N);
            // A sample past the letter's edge adds nothing but still counts in the divisor, as if
            // it were clear.
            if (sx >= glyph.width || sy >= glyph.height) continue;
            const Argb c = Unpack(glyph.pixels[static_cast<size_t>(sy) * glyph.width + sx]);
            sum = {sum.a + c.a, sum.r + c.r, sum.g + c.g, sum.b + c.b};
        }
    }
    constexpr double count = N * N;
    return {sum.a / count, sum.r / count, sum.g / count, sum.b / count};
}

// Walks the pixels of the scaled letter and maps each back to the glyph, so no canvas pixel is
// skipped or drawn twice. The shadow takes only the letter's alpha, as the cover for its own
// colour, two pixels right and down.
void DrawLetter(Canvas& canvas, const Glyph& glyph, int left, int top, int size, bool shadow) {
    const double step = 4.0 / size;
    const int width = glyph.width * size / 4, height = glyph.height * size / 4;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const Argb c = Sample(glyph, x * step, y * step, step);
            if (c.a <= 0) continue;
            if (shadow) {
                Blend(canvas, left + x + 2, top + y + 2, Unpack(ShadowColour), c.a);
            } else {
                // The colour is made opaque again by dividing alpha out, since the alpha goes in
                // once as the cover; leaving it in both would thin the smooth edges.
                Blend(canvas, left + x, top + y, {1, c.r / c.a, c.g / c.a, c.b / c.a}, c.a);
            }
        }
    }
}

// Counts bytes, spaces included: "paused" is 6 * 16 = 96 wide at full size and 72 at 3/4. Write
// must advance by the same amount or centred and right-aligned text would drift.
int TextWidth(std::string_view text, int size) {
    return static_cast<int>(text.size()) * Advance * size / 4;
}

// The text with its letters' shadow under it. A question mark the font
// lacks is made of its own letters.
void Write(Canvas& canvas, const Font& font, int left, int top, std::string_view text, int size) {
    Glyph question;
    if (text.find('?') != std::string_view::npos && font['?'].pixels.empty()) {
        question = QuestionMark(font);
    }
    // All shadows go down before the first letter, so no shadow can darken a letter already drawn.
    for (const bool shadow : {true, false}) {
        int x = left;
        for (const char c : text) {
            // Made unsigned first, as a byte above 127 could be negative as a char; the size test
            // then leaves it without a letter instead of reading outside the font.
            const auto code = static_cast<unsigned char>(Lower(c));
            const Glyph* letter = code < font.size() ? &font[code] : nullptr;
            if (c == '?' && !question.pixels.empty()) letter = &question;
            if (letter != nullptr && !letter->pixels.empty()) {
                DrawLetter(canvas, *letter, x, top, size, shadow);
            }
            // A character without a letter still takes its place, which is how spaces come about.
            x += Advance * size / 4;
        }
    }
}

void WriteCentred(Canvas& canvas, const Font& font, int top, std::string_view text, int size) {
    Write(canvas, font, (canvas.width - TextWidth(text, size)) / 2, top, text, size);
}

// How far inside the rounded rectangle a pixel lies: 1 well inside, 0 outside,
// between at the curved corners' edge.
double Inside(const Canvas& canvas, int x, int y, int inset) {
    // The radius shrinks as the inset grows, so nested outlines share their corner centres: inset
    // 0 has radius 10 and inset 2 has radius 8, both centred 10 pixels in.
    const double r = CornerRadius - inset;
    const double left = inset + r, right = canvas.width - 1 - inset - r;
    const double top = inset + r, bottom = canvas.height - 1 - inset - r;
    if (x < inset || y < inset || x > canvas.width - 1 - inset || y > canvas.height - 1 - inset) {
        return 0;
    }
    const double dx = x < left ? left - x : (x > right ? x - right : 0);
    const double dy = y < top ? top - y : (y > bottom ? y - bottom : 0);
    // Only a pixel beyond the centre in both directions lies in a corner square; elsewhere the
    // straight edges have decided already.
    if (dx == 0 || dy == 0) return 1;
    // Cover falls from 1 to 0 over one pixel of distance. With inset 0, pixel (3, 3) is 7 off the
    // centre each way, a distance of 9.9, and gets 0.6; pixel (2, 2) is 11.3 away and gets 0.
    return std::clamp(r + 0.5 - std::hypot(dx, dy), 0.0, 1.0);
}

// A rounded plate with a gold edge and a thin gold line inside it.
Canvas Plate(int width, int height) {
    Canvas canvas(width, height);
    const Argb plate = Unpack(PlateColour), edge = Unpack(EdgeColour);
    // Opaque forms of the colours, so that how strongly each is laid is told by the cover alone.
    const auto solid = [](const Argb& c) { return Argb{1, c.r / c.a, c.g / c.a, c.b / c.a}; };
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // The difference of two nested covers is a ring: two pixels wide here for the edge,
            // and one pixel wide, five in from the outside, for the thin line below.
            const double outer = Inside(canvas, x, y, 0), body = Inside(canvas, x, y, 2);
            const double line = Inside(canvas, x, y, 5) - Inside(canvas, x, y, 6);
            Blend(canvas, x, y, solid(edge), outer - body);
            // The plate's own translucency enters here through the cover, since its colour was
            // made solid.
            Blend(canvas, x, y, solid(plate), body * plate.a);
            Blend(canvas, x, y, solid(edge), line * 0.6);
        }
    }
    return canvas;
}

// The key names are joined at run time and so owned; the descriptions are views of string
// literals.
struct KeyLine {
    std::string keys;
    std::string_view does;
};

// The keys as the player chose them, then the game's own.
std::vector<KeyLine> KeyList(const std::array<std::string, ActionCount>& chosen) {
    // `chosen` is indexed by the value of the action, so its order must be that of the enum.
    const auto key = [&](Action action) {
        return ShownKeyName(chosen[static_cast<size_t>(action)]);
    };
    return {{key(Action::Left) + " " + key(Action::Right), "move"},
            {key(Action::Turn), "turn"},
            {key(Action::Down), "one row down"},
            {key(Action::Pause), "pause"},
            {"m", "music off or on"},
            {"s", "sound off or on"},
            {"esc", "leave the game"},
            {"f11", "full screen"},
            {"o or f1", "options"}};
}

constexpr std::array<std::string_view, 2> PadLines = {
    "pad: d-pad, stick move, a turns, b down,",
    "start pauses, back leaves, y options",
};

}  // namespace

Canvas PausePlate(const Font& font, const std::array<std::string, ActionCount>& keys) {
    constexpr int Width = 560, Gap = 10, KeysLeft = 48;
    const std::vector<KeyLine> list = KeyList(keys);
    // With nine key rows and two pad rows this is 44 + 36 + 28 + 20 + 28 * 11 = 436, which fits
    // the picture's 480 rows. Each added row costs 28.
    const int height = 2 * Margin + 36 + SmallLine + 2 * Gap +
                       SmallLine * static_cast<int>(list.size() + PadLines.size());
    Canvas canvas = Plate(Width, height);
    int y = Margin;
    WriteCentred(canvas, font, y, "paused", FullSize);
    y += 36;
    const std::string pause = ShownKeyName(keys[static_cast<size_t>(Action::Pause)]);
    WriteCentred(canvas, font, y, pause + " or start plays on", SmallSize);
    y += SmallLine + Gap;
    // Long key names push what they do to the right.
    int doesLeft = 208;
    // The widest row sets one column for all, so this runs before any row is written. Up to 11
    // characters of key names leave it at 208; 12 move it to 48 + 144 + 24 = 216.
    for (const KeyLine& line : list)
        doesLeft = std::max(doesLeft, KeysLeft + TextWidth(line.keys, SmallSize) + 24);
    for (const KeyLine& line : list) {
        Write(canvas, font, KeysLeft, y, line.keys, SmallSize);
        Write(canvas, font, doesLeft, y, line.does, SmallSize);
        y += SmallLine;
    }
    y += Gap;
    for (const std::string_view line : PadLines) {
        WriteCentred(canvas, font, y, line, SmallSize);
        y += SmallLine;
    }
    return canvas;
}

namespace {

// The lines are views into `text`, which must outlive them. Empty text gives one empty line, and a
// '\n' at the end gives an empty last line, so the result is never empty.
std::vector<std::string_view> Lines(std::string_view text) {
    std::vector<std::string_view> lines;
    for (size_t start = 0;;) {
        const size_t end = text.find('\n', start);
        // On the last line `end` is npos and the length is huge; substr cuts it to what is left.
        lines.push_back(text.substr(start, end - start));
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    return lines;
}

// Each pixel of the picture as 2 x 2 of the canvas, blended over it.
void DrawPicture(Canvas& canvas, const ArgbPicture& picture, int left, int top) {
    // Loops over canvas pixels and halves the index: columns 6 and 7 both read the picture's
    // column 3.
    for (int y = 0; y < 2 * picture.height; ++y) {
        for (int x = 0; x < 2 * picture.width; ++x) {
            const Argb c =
                Unpack(picture.pixels[static_cast<size_t>(y / 2) * picture.width + x / 2]);
            // Clear pixels leave the plate showing, and skipping them also keeps the division from
            // meeting zero.
            if (c.a > 0)
                Blend(canvas, left + x, top + y, {1, c.r / c.a, c.g / c.a, c.b / c.a}, c.a);
        }
    }
}

// The plate of a heading at full size over lines at 3/4 size.
Canvas HeadedPlate(const Font& font, std::string_view heading,
                   std::span<const std::string_view> lines) {
    constexpr int Gap = 10;
    // Heading and lines compete for the width: "Leave this game?" is 16 * 16 = 256 wide but "any
    // other key plays on" is 22 * 12 = 264, so that plate is 264 + 60 = 324 wide.
    int width = TextWidth(heading, FullSize);
    for (const std::string_view line : lines) width = std::max(width, TextWidth(line, SmallSize));
    const int height = 2 * Margin + 36 + Gap + SmallLine * static_cast<int>(lines.size());
    Canvas canvas = Plate(width + 2 * Margin + 16, height);
    int y = Margin;
    WriteCentred(canvas, font, y, heading, FullSize);
    y += 36 + Gap;
    for (const std::string_view line : lines) {
        WriteCentred(canvas, font, y, line, SmallSize);
        y += SmallLine;
    }
    return canvas;
}

}  // namespace

Canvas NoticePlate(const Font& font, std::string_view text, std::span<const ArgbPicture> pictures) {
    const std::vector<std::string_view> lines = Lines(text);
    int width = 0;
    for (const std::string_view line : lines) width = std::max(width, TextWidth(line, SmallSize));
    constexpr int Padding = 14, PictureGap = 10;
    int picturesWidth = 0, picturesHeight = 0;
    for (const ArgbPicture& picture : pictures) {
        // Each picture brings the gap on its left, so a notice without pictures gets no stray gap.
        // The drawing loop below must step in the same way.
        picturesWidth += PictureGap + 2 * picture.width;
        picturesHeight = std::max(picturesHeight, 2 * picture.height);
    }
    const int textHeight = static_cast<int>(lines.size()) * SmallLine;
    // The taller of text and pictures sets the height and the other is centred in it. One line
    // beside a picture 30 high gives 60 inside, a plate of 88, and text starting at 14 + 16 = 30.
    const int inside = std::max(textHeight, picturesHeight);
    Canvas canvas = Plate(width + picturesWidth + 2 * Margin, inside + 2 * Padding);
    int y = Padding + (inside - textHeight) / 2;
    for (const std::string_view line : lines) {
        // Centred within the text's column rather than the canvas, whose right part belongs to the
        // pictures.
        Write(canvas, font, Margin + (width - TextWidth(line, SmallSize)) / 2, y, line, SmallSize);
        y += SmallLine;
    }
    int x = Margin + width;
    for (const ArgbPicture& picture : pictures) {
        x += PictureGap;
        DrawPicture(canvas, picture, x, Padding + (inside - 2 * picture.height) / 2);
        x += 2 * picture.width;
    }
    return canvas;
}

Canvas MarkPlate(const Font& font, std::string_view text) {
    // The pitch is 28 * 2 / 3 = 18 in whole numbers, so two lines make a plate 2 * 18 + 12 = 48
    // high.
    constexpr int HalfSize = 2, Line = SmallLine * 2 / 3, Padding = 6;
    const std::vector<std::string_view> lines = Lines(text);
    int width = 0;
    for (const std::string_view line : lines) width = std::max(width, TextWidth(line, HalfSize));
    Canvas canvas = Plate(width + Margin, static_cast<int>(lines.size()) * Line + 2 * Padding);
    int y = Padding;
    for (const std::string_view line : lines) {
        WriteCentred(canvas, font, y, line, HalfSize);
        y += Line;
    }
    return canvas;
}

// Both headings end in a question mark, which Write builds from other letters if the font has
// none. Any screen but the name entry gets the general question.
Canvas LeavePlate(const Font& font, InputScreen screen, bool pad) {
    const std::string_view heading =
        screen == InputScreen::NameEntry ? "Leave without your high score?" : "Leave this game?";
    const std::array<std::string_view, 2> keys = {"Escape again to leave,",
                                                  "any other key plays on"};
    const std::array<std::string_view, 2> buttons = {"Back again to leave,",
                                                     "any other button plays on"};
    return HeadedPlate(font, heading, pad ? buttons : keys);
}

namespace {

// A gold wedge pointing at the line in focus: a shape, not a colour alone.
void DrawMarker(Canvas& canvas, int left, int top) {
    const Argb gold = Unpack(EdgeColour);
    constexpr int Height = 16;
    for (int y = 0; y < Height; ++y) {
        // The rows grow from 1 pixel to 8 and shrink back to 1; rows 7 and 8 are both 8 long and
        // form the tip.
        const int reach = (y < Height / 2 ? y : Height - 1 - y) + 1;
        for (int x = 0; x < reach; ++x) Blend(canvas, left + x, top + y, gold, 1);
    }
}

std::string_view PageHeading(OptionsPage page) {
    switch (page) {
        case OptionsPage::Keys: return "keys";
        case OptionsPage::Pad: return "the pad";
        case OptionsPage::Lines: break;
    }
    return "options";
}

// What the keys do on the page, where nothing else is said.
std::string_view PageFoot(OptionsPage page) {
    switch (page) {
        case OptionsPage::Keys: return "return: a new key, esc goes back";
        case OptionsPage::Pad: return "esc or b goes back";
        case OptionsPage::Lines: break;
    }
    return "arrows choose, esc goes back";
}

}  // namespace

Canvas OptionsPlate(const Font& font, const OptionsMenu& menu, const Settings& settings,
                    std::string_view problem) {
    constexpr int Width = 560, Gap = 10, Left = 52, Right = Width - 44;
    // Every page as tall as the longest, so a page opened does not jump.
    const auto longest = static_cast<int>(PageLines(OptionsPage::Lines).size());
    // The line beyond the longest page is for the foot.
    const int height = 2 * Margin + 36 + 2 * Gap + SmallLine * (longest + 1);
    Canvas canvas = Plate(Width, height);
    int y = Margin;
    WriteCentred(canvas, font, y, PageHeading(menu.page), FullSize);
    y += 36 + Gap;
    // Draws one row and moves `y` on, so rows land in the order of the calls. Values end at column
    // 516 whatever their length.
    const auto line = [&](const OptionText& text, bool focused) {
        if (focused) DrawMarker(canvas, Left - 22, y + 3);
        Write(canvas, font, Left, y, text.label, SmallSize);
        Write(canvas, font, Right - TextWidth(text.value, SmallSize), y, text.value, SmallSize);
        y += SmallLine;
    };
    // The pad's buttons are information only and are never marked; the lines that can take the
    // focus follow them.
    if (menu.page == OptionsPage::Pad) {
        for (const OptionText& text : PadButtonLines()) line(text, false);
    }
    for (const OptionLine at : PageLines(menu.page)) {
        OptionText text = LineText(at, settings, menu.switches);
        // While a new key is awaited, the focused row shows the prompt in place of its present
        // value.
        if (menu.rebinding && at == menu.focus) text.value = "new key?";
        line(text, at == menu.focus);
    }
    // A problem outranks what the menu says, and either replaces the page's standing help.
    std::string_view foot = !problem.empty() ? problem : std::string_view(menu.said);
    if (foot.empty()) foot = PageFoot(menu.page);
    // Placed from the bottom edge and not from `y`, so the foot stays put on pages with fewer
    // lines.
    WriteCentred(canvas, font, height - Margin - SmallLine + 4, foot, SmallSize);
    return canvas;
}

Canvas HintStrip(const Font& font, std::string_view text) {
    constexpr int Size = 2, Height = 30, Padding = 14;  // half-size letters, 18 pixels high
    // Letters advance 8 here, so 76 characters make a strip of 636; from 77 on the width stays at
    // 640 and the padding shrinks instead.
    Canvas canvas = Plate(std::min(ScreenWidth, TextWidth(text, Size) + 2 * Padding), Height);
    WriteCentred(canvas, font, (Height - 18) / 2, text, Size);
    return canvas;
}

// The hook of the "2" above the dot and the foot of the stem of the "!".
Glyph QuestionMark(const Font& font) {
    const Glyph& two = font['2'];
    const Glyph& bang = font['!'];
    // Without both parts the result is an empty glyph, which Write draws as a blank.
    if (two.pixels.empty() || bang.pixels.empty()) return {};
    Glyph mark{std::max(two.width, bang.width), std::max(two.height, bang.height), {}};
    mark.pixels.assign(static_cast<size_t>(mark.width) * mark.height, 0);
    // The two rows are the same number, so hook and stem meet without overlap: in a mark 20 high,
    // rows 0 to 10 come from the "2" and the rest from the "!".
    const int hookEnd = mark.height * 11 / 20, stemFrom = mark.height * 11 / 20;
    for (int y = 0; y < mark.height; ++y) {
        for (int x = 0; x < mark.width; ++x) {
            uint32_t pixel = 0;
            if (y < hookEnd && y < two.height && x < two.width) {
                pixel = two.pixels[static_cast<size_t>(y) * two.width + x];
            }
            // Centres the "!" across the mark; the bounds tests beside it are needed because the
            // two letters may differ in size.
            const int bx = x - (mark.width - bang.width) / 2;
            if (y >= stemFrom && y < bang.height && bx >= 0 && bx < bang.width) {
                pixel = bang.pixels[static_cast<size_t>(y) * bang.width + bx];
            }
            mark.pixels[static_cast<size_t>(y) * mark.width + x] = pixel;
        }
    }
    return mark;
}

}  // namespace tinsel
