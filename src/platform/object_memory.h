#pragma once

#include <cstddef>
#include <vector>

// Blocks of a few sizes handed out again once given back, for the scene's
// objects and components. A blast makes and destroys hundreds of them in one
// frame; from the general heap each would be a search on the way in and a
// merge with its freed neighbours on the way out.
class BlockPool {
 public:
  // Sizes are rounded up to this step; larger requests go to the general heap.
  static constexpr std::size_t kStep = 16;
  static constexpr std::size_t kLargest = 2048;

  BlockPool() = default;
  ~BlockPool();
  BlockPool(const BlockPool&) = delete;
  BlockPool& operator=(const BlockPool&) = delete;

  void* Take(std::size_t size);
  // `size` is the one the block was taken with.
  void Give(void* block, std::size_t size) noexcept;
  // Blocks given back and not yet taken again, of the class of `size`.
  std::size_t spareBlocks(std::size_t size) const;

 private:
  static std::size_t ClassOf(std::size_t size) { return (size + kStep - 1) / kStep; }
  void Refill(std::size_t sizeClass);

  std::vector<std::vector<void*>> spare_ = std::vector<std::vector<void*>>(kLargest / kStep + 1);
  std::vector<std::size_t> carved_ = std::vector<std::size_t>(kLargest / kStep + 1);
  std::vector<void*> slabs_;
};

// The memory every Object lives in: this thread's BlockPool (each engine runs
// on one thread), kept for the life of the process. Builds with
// AddressSanitizer use the general heap, so a use after destruction is caught.
namespace ObjectMemory {
void* Allocate(std::size_t size);
void Release(void* block, std::size_t size) noexcept;
}  // namespace ObjectMemory

// An allocator over ObjectMemory, for what is made with every object (its
// liveness flag).
template <class T>
struct ObjectAllocator {
  using value_type = T;
  ObjectAllocator() = default;
  template <class U>
  ObjectAllocator(const ObjectAllocator<U>&) noexcept {}
  T* allocate(std::size_t n) { return static_cast<T*>(ObjectMemory::Allocate(n * sizeof(T))); }
  void deallocate(T* block, std::size_t n) noexcept { ObjectMemory::Release(block, n * sizeof(T)); }
  template <class U>
  bool operator==(const ObjectAllocator<U>&) const noexcept {
    return true;
  }
};

// A vector in ObjectMemory, for lists made and dropped with the objects that own them.
template <class T>
using ObjectVector = std::vector<T, ObjectAllocator<T>>;
