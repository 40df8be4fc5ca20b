/*
 * Flips a rendered frame into top-down order, makes it opaque and has stb_image_write, whose
 * implementation is compiled in here, write it to disk.
 */
#include "game/PngFile.h"

#include <cstdint>
#include <vector>

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>

namespace wb::app {

bool WritePng(const std::string& path, const RenderedFrame& frame) {
    // Checked before the casts below, where a negative size would wrap to a huge one.
    if (frame.width <= 0 || frame.height <= 0) return false;
    const size_t stride = static_cast<size_t>(frame.width) * 4;
    if (frame.rgba.size() < stride * static_cast<size_t>(frame.height)) return false;
    // Top row first, and opaque: the framebuffer's alpha is whatever blending left there.
    std::vector<uint8_t> picture(stride * static_cast<size_t>(frame.height));
    for (int row = 0; row < frame.height; ++row) {
        // For 960 rows, output row 0 copies source row 959 and output row 959 copies source row 0.
        const uint8_t* from = frame.rgba.data() + stride * static_cast<size_t>(frame.height - 1 - row);
        uint8_t* to = picture.data() + stride * static_cast<size_t>(row);
        for (size_t i = 0; i < stride; i += 4) {
            to[i] = from[i];
            to[i + 1] = from[i + 1];
            to[i + 2] = from[i + 2];
            to[i + 3] = 255;
        }
    }
    return stbi_write_png(path.c_str(), frame.width, frame.height, 4, picture.data(),
                          static_cast<int>(stride)) != 0;
}

}  // namespace wb::app
