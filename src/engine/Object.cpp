/*
 * Draws object ids from an atomic counter whose first value is 1, keeping 0 free.
 */
#include "engine/Object.h"

#include <atomic>

namespace engine {

std::uint64_t nextId() {
  static std::atomic<std::uint64_t> counter{0};
  return ++counter;
}

Object::Object() : id_(nextId()), life_(std::make_shared<char>(0)) {}

Object::~Object() = default;

}  // namespace engine
