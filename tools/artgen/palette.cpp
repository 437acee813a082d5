/*
 * Picks one 256-colour palette for a set of pictures and turns pictures into indices into it.
 * ChoosePalette gathers the opaque pixels into weighted Lab samples, seeds the free colours beside
 * the fixed ones, refines them and writes them into the gaps between the fixed indices. A
 * ColourMatcher built from that palette then finds the closest entry for a colour and remembers
 * the answer. Remap uses it pixel by pixel, after dealing with transparent, pinned and outline
 * pixels that need an exact index.
 */
#include "palette.h"

#include <algorithm>
#include <limits>

namespace artgen {

namespace {

// A set number of rounds with no test for convergence, so the work is bounded and the same
// pictures give the same palette.
constexpr int Rounds = 24;

// A cell of the colour histogram: 6 bits a channel, the pixels' weighted sum.
struct Bin {
    double weight = 0, r = 0, g = 0, b = 0;
};

// In Histogram's result this is a mean colour and its weight; in RefineCentres it holds a running
// weighted sum, to be divided by the weight.
struct Sample {
    Lab lab;
    double weight;
};

std::vector<Sample> Histogram(const std::vector<Picture>& pictures) {
    std::vector<Bin> bins(1 << 18);
    for (const Picture& picture : pictures) {
        for (uint32_t argb : picture.argb) {
            if ((argb >> 24) == 0) continue;
            const uint32_t r = (argb >> 16) & 255, g = (argb >> 8) & 255, b = argb & 255;
            // The top 6 bits of each channel form an 18-bit index: 0x804020 gives 32, 16 and 8, so
            // bin 32 * 4096 + 16 * 64 + 8 = 132104.
            Bin& bin = bins[(r >> 2) << 12 | (g >> 2) << 6 | (b >> 2)];
            bin.weight += picture.weight;
            bin.r += picture.weight * r;
            bin.g += picture.weight * g;
            bin.b += picture.weight * b;
        }
    }
    std::vector<Sample> samples;
    for (const Bin& bin : bins) {
        // Skipping empty bins keeps the division below from dividing by zero.
        if (bin.weight == 0) continue;
        const auto channel = [&](double sum) {
            // The sample is the average of the pixels in the cell, not the cell's centre: reds 128
            // and 131 at equal weight give 129.5, rounded to 130.
            return static_cast<uint32_t>(std::lround(sum / bin.weight));
        };
        samples.push_back(
            {ToLab(channel(bin.r) << 16 | channel(bin.g) << 8 | channel(bin.b)), bin.weight});
    }
    return samples;
}

bool IsFixed(int index, const std::vector<FixedEntry>& fixed) {
    return std::any_of(fixed.begin(), fixed.end(),
                       [&](const FixedEntry& e) { return e.index == index; });
}

// The fixed colours that opaque pixels may take: not the key green, and the
// key black only once (it equals entry 0).
std::vector<Lab> FixedCentres() {
    std::vector<Lab> centres;
    for (const FixedEntry& e : FixedEntries())
        if (e.index != KeyBlack && e.index != KeyGreen) centres.push_back(ToLab(e.rgb));
    return centres;
}

struct Nearest {
    size_t centre;
    double distance2;
};

// A tie goes to the earlier centre. The fixed colours stand first in the list, so they win ties
// against free ones.
Nearest FindNearest(const Lab& lab, const std::vector<Lab>& centres) {
    Nearest best{0, std::numeric_limits<double>::max()};
    for (size_t c = 0; c < centres.size(); ++c) {
        const double d = Distance2(lab, centres[c]);
        if (d < best.distance2) best = {c, d};
    }
    return best;
}

// Farthest-first seeding: each new centre goes where the most weight lies
// farthest from every centre so far. Deterministic, and no colour is starved.
void SeedCentres(const std::vector<Sample>& samples, std::vector<Lab>& centres, size_t freeCount) {
    std::vector<double> distance(samples.size());
    // Holds each sample's squared distance to its closest centre so far. A new centre can only
    // lower it, so one comparison per sample keeps it current.
    for (size_t i = 0; i < samples.size(); ++i)
        distance[i] = FindNearest(samples[i].lab, centres).distance2;
    for (size_t k = 0; k < freeCount; ++k) {
        size_t best = 0;
        double bestScore = -1;
        for (size_t i = 0; i < samples.size(); ++i) {
            // Weight 12 at squared distance 25 scores 300 and beats weight 100 at 2, which scores
            // 200. When every sample already has a centre on it, all scores are 0 and the first
            // sample is taken again, so the count still reaches freeCount.
            const double score = samples[i].weight * distance[i];
            if (score > bestScore) best = i, bestScore = score;
        }
        const Lab centre = samples.empty() ? Lab{} : samples[best].lab;
        centres.push_back(centre);
        for (size_t i = 0; i < samples.size(); ++i)
            distance[i] = std::min(distance[i], Distance2(samples[i].lab, centre));
    }
}

// Weighted k-means in Lab. The fixed centres before firstFree compete for samples but never move,
// so colours they already serve do not pull on the free ones.
void RefineCentres(const std::vector<Sample>& samples, std::vector<Lab>& centres,
                   size_t firstFree) {
    for (int round = 0; round < Rounds; ++round) {
        std::vector<Sample> sums(centres.size(), Sample{{}, 0});
        size_t worst = 0;
        double worstScore = -1;
        for (size_t i = 0; i < samples.size(); ++i) {
            const Nearest n = FindNearest(samples[i].lab, centres);
            Sample& sum = sums[n.centre];
            sum.lab.L += samples[i].weight * samples[i].lab.L;
            sum.lab.a += samples[i].weight * samples[i].lab.a;
            sum.lab.b += samples[i].weight * samples[i].lab.b;
            sum.weight += samples[i].weight;
            if (samples[i].weight * n.distance2 > worstScore)
                worst = i, worstScore = samples[i].weight * n.distance2;
        }
        for (size_t c = firstFree; c < centres.size(); ++c) {
            const Sample& sum = sums[c];
            // A centre that duplicates an earlier one loses every tie and gathers no weight, so it
            // has no mean to move to and is placed elsewhere.
            if (sum.weight > 0) {
                centres[c] = {sum.lab.L / sum.weight, sum.lab.a / sum.weight,
                              sum.lab.b / sum.weight};
            } else if (!samples.empty()) {
                centres[c] = samples[worst].lab;  // an idle centre takes the worst-served colour
                worstScore = -1;
            }
        }
    }
}

}  // namespace

const std::vector<FixedEntry>& FixedEntries() {
    static const std::vector<FixedEntry> entries = {
        {0, 0x000000},   {1, 0x800000},   {2, 0x008000},   {3, 0x808000},   {4, 0x000080},
        {5, 0x800080},   {6, 0x008080},   {7, 0xC0C0C0},   {8, 0xC0DCC0},   {9, 0xA6CAF0},
        {15, 0xF9F9F4},  {17, 0x000000},  {246, 0xFFFBF0}, {247, 0xA0A0A4}, {248, 0x808080},
        {249, 0xFF0000}, {250, 0x00FF00}, {251, 0xFFFF00}, {252, 0x0000FF}, {253, 0xFF00FF},
        {254, 0x00FFFF}, {255, 0xFFFFFF},
    };
    return entries;
}

Palette ChoosePalette(const std::vector<Picture>& pictures) {
    const std::vector<FixedEntry>& fixed = FixedEntries();
    std::vector<Lab> centres = FixedCentres();
    // Counts the fixed centres, which leave out the two keys, so it is smaller than fixed.size()
    // and must not be swapped for it.
    const size_t firstFree = centres.size();
    // The keys do count here, as they occupy palette slots: 22 fixed entries leave 234 free.
    const size_t freeCount = 256 - fixed.size();
    const std::vector<Sample> samples = Histogram(pictures);
    SeedCentres(samples, centres, freeCount);
    RefineCentres(samples, centres, firstFree);

    Palette palette{};
    for (const FixedEntry& e : fixed) palette[e.index] = e.rgb;
    // Centre numbers are not palette indices. The first free centre goes to index 10, the fifth to
    // 14, and the sixth skips fixed 15 to land on 16.
    size_t next = firstFree;
    for (int index = 0; index < 256; ++index)
        if (!IsFixed(index, fixed)) palette[index] = ToRgb(centres[next++]);
    return palette;
}

// One 16-bit slot for each 24-bit colour, 32 MB in all; -1 marks a colour not yet looked up, which
// a byte could not tell from index 255. The answers hold for this palette only.
ColourMatcher::ColourMatcher(const Palette& palette) : cache_(1 << 24, -1) {
    for (int i = 0; i < 256; ++i) lab_[i] = ToLab(palette[i]);
}

uint8_t ColourMatcher::Nearest(uint32_t rgb) {
    int16_t& cached = cache_[rgb & 0xFFFFFF];
    if (cached < 0) {
        const Lab lab = ToLab(rgb);
        int best = 0;
        double bestDistance = std::numeric_limits<double>::max();
        for (int i = 0; i < 256; ++i) {
            if (i == KeyBlack || i == KeyGreen)
                continue;  // keys are never an opaque pixel's colour
            const double d = Distance2(lab, lab_[i]);
            if (d < bestDistance) best = i, bestDistance = d;
        }
        cached = static_cast<int16_t>(best);
    }
    return static_cast<uint8_t>(cached);
}

namespace {

constexpr int Bayer8[8][8] = {
    {0, 32, 8, 40, 2, 34, 10, 42},  {48, 16, 56, 24, 50, 18, 58, 26},
    {12, 44, 4, 36, 14, 46, 6, 38}, {60, 28, 52, 20, 62, 30, 54, 22},
    {3, 35, 11, 43, 1, 33, 9, 41},  {51, 19, 59, 27, 49, 17, 57, 25},
    {15, 47, 7, 39, 13, 45, 5, 37}, {63, 31, 55, 23, 61, 29, 53, 21},
};
constexpr double DitherAmplitude = 10.0;  // in 8-bit channel steps, about one palette gap

uint32_t Dithered(uint32_t rgb, int x, int y) {
    // Table values 0 to 63 become offsets from about -4.92 to +4.92; the added 0.5 centres them on
    // zero. All three channels shift together, and the clamp stops a channel spilling into its
    // neighbour.
    const double offset = ((Bayer8[y & 7][x & 7] + 0.5) / 64.0 - 0.5) * DitherAmplitude;
    uint32_t out = 0;
    for (int shift = 16; shift >= 0; shift -= 8) {
        const double v = std::clamp(((rgb >> shift) & 255) + offset, 0.0, 255.0);
        out |= static_cast<uint32_t>(std::lround(v)) << shift;
    }
    return out;
}

}  // namespace

// The order of the tests matters: transparency beats a pin, a pin beats the outline rule, and only
// what remains is dithered and matched. Pins are compared with the undithered colour, alpha
// ignored. Expects argb row by row, width * height pixels.
std::vector<uint8_t> Remap(const Picture& picture, ColourMatcher& matcher) {
    // A picture with neither key gets index 0 for its transparent pixels.
    const uint8_t keyIndex =
        picture.key == Key::Green250 ? KeyGreen : (picture.key == Key::Black17 ? KeyBlack : 0);
    std::vector<uint8_t> indices(picture.argb.size());
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            const size_t i = static_cast<size_t>(y) * picture.width + x;
            const uint32_t argb = picture.argb[i];
            const uint32_t rgb = argb & 0xFFFFFF;
            const auto pin =
                std::find_if(picture.pinned.begin(), picture.pinned.end(),
                             [&](const auto& p) { return (p.first & 0xFFFFFF) == rgb; });
            if ((argb >> 24) == 0)
                indices[i] = keyIndex;
            else if (pin != picture.pinned.end())
                indices[i] = pin->second;
            else if (picture.key == Key::Green250 && rgb == 0)
                indices[i] = KeyBlack;  // banner outlines
            else
                indices[i] = matcher.Nearest(picture.dither ? Dithered(rgb, x, y) : rgb);
        }
    }
    return indices;
}

}  // namespace artgen
