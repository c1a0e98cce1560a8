#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace zv {

class Texture;

/// Decides which textures keep their copy on the graphics device. To stay within its budget it releases those that
/// have gone undrawn the longest, but never one that the frame draws: a busy view may exceed the budget. What the last
/// frame drew and this one does not gives way as soon as room is needed, so that the textures of a view that has gone
/// are never held beside those of the one that replaced it.
class TextureCache {
 public:
  explicit TextureCache(std::size_t budgetBytes) : _budgetBytes(budgetBytes) {}

  /// Takes effect as new textures make room for themselves.
  void SetBudget(std::size_t budgetBytes) { _budgetBytes = budgetBytes; }
  /// Starts a frame that draws `drawn`, which nothing in the frame releases; any other may give way to them.
  void BeginFrame(std::span<const Texture* const> drawn);
  /// Notes that this frame draws the texture. One that is new makes room for itself.
  void Use(const Texture& texture);
  /// For a texture whose copy has been released.
  void Forget(const Texture& texture);

 private:
  struct Entry {
    const Texture* texture;
    std::int64_t lastFrame;
    std::size_t bytes;
  };

  void MakeRoom(std::size_t bytes);

  std::size_t _budgetBytes;
  std::size_t _bytes = 0;
  std::int64_t _frame = 0;
  std::vector<Entry> _entries;
};

}  // namespace zv
