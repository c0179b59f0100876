/*
 * Makes blank images, reads single pixels as colours from 0 to 1, and writes images as PNG files.
 */
#include "engine/render/pixels.h"

#include <stb_image_write.h>

#include <stdexcept>

namespace engine {

// The vector zeroes its bytes, so a blank image is transparent black.
Pixels Pixels::Blank(glm::ivec2 size) { return {size, std::vector<std::uint8_t>(size.x * size.y * 4)}; }

Color Pixels::ColorAt(glm::ivec2 point) const {
  const std::uint8_t* bytes = At(point);
  return {bytes[0] / 255.0f, bytes[1] / 255.0f, bytes[2] / 255.0f, bytes[3] / 255.0f};
}

void SavePng(const Pixels& pixels, const std::string& path) {
  if (!stbi_write_png(path.c_str(), pixels.size.x, pixels.size.y, 4, pixels.rgba.data(), 0)) {
    throw std::runtime_error("cannot write " + path);
  }
}

}  // namespace engine
