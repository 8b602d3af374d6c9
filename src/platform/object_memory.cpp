#include "platform/object_memory.h"

#include <algorithm>
#include <new>

#if defined(__SANITIZE_ADDRESS__)
#define SUGAR_OBJECTS_ON_HEAP 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define SUGAR_OBJECTS_ON_HEAP 1
#endif
#endif

namespace {
// Blocks carved from one request to the heap, at least a few of them.
constexpr std::size_t kSlabBytes = 16 * 1024;
constexpr std::size_t kFewestPerSlab = 8;
}  // namespace

BlockPool::~BlockPool() {
  for (void* slab : slabs_) ::operator delete(slab);
}

void BlockPool::Refill(std::size_t sizeClass) {
  const std::size_t blockBytes = sizeClass * kStep;
  const std::size_t count = std::max(kFewestPerSlab, kSlabBytes / blockBytes);
  auto* slab = static_cast<std::byte*>(::operator new(blockBytes* count));
  slabs_.push_back(slab);
  carved_[sizeClass] += count;
  std::vector<void*>& spare = spare_[sizeClass];
  spare.reserve(carved_[sizeClass]);
  // Handed out lowest address first, as a fresh heap tends to.
  for (std::size_t i = count; i-- > 0;) spare.push_back(slab + i * blockBytes);
}

void* BlockPool::Take(std::size_t size) {
  if (size == 0) size = 1;
  if (size > kLargest) return ::operator new(size);
  const std::size_t sizeClass = ClassOf(size);
  std::vector<void*>& spare = spare_[sizeClass];
  if (spare.empty()) Refill(sizeClass);
  void* block = spare.back();
  spare.pop_back();
  return block;
}

void BlockPool::Give(void* block, std::size_t size) noexcept {
  if (!block) return;
  if (size == 0) size = 1;
  if (size > kLargest) {
    ::operator delete(block);
    return;
  }
  // The list has room for every block of its class, so this does not allocate.
  spare_[ClassOf(size)].push_back(block);
}

std::size_t BlockPool::spareBlocks(std::size_t size) const {
  if (size == 0) size = 1;
  return size > kLargest ? 0 : spare_[ClassOf(size)].size();
}

namespace ObjectMemory {

#ifdef SUGAR_OBJECTS_ON_HEAP
void* Allocate(std::size_t size) {
  return ::operator new(size);
}
// Sized, so AddressSanitizer also catches a block given back with another
// size than it was taken with, which the pool would hand out too small.
void Release(void* block, std::size_t size) noexcept {
#ifdef __cpp_sized_deallocation
  ::operator delete(block, size);
#else
  // Clang leaves sized deallocation off unless asked.
  (void)size;
  ::operator delete(block);
#endif
}
#else
namespace {
BlockPool& Pool() {
  // Never freed: an object may be released on its way out of the process.
  // Set on first use, so reading it needs no guard.
  thread_local BlockPool* pool = nullptr;
  if (!pool) pool = new BlockPool;
  return *pool;
}
}  // namespace

void* Allocate(std::size_t size) {
  return Pool().Take(size);
}
void Release(void* block, std::size_t size) noexcept {
  Pool().Give(block, size);
}
#endif

}  // namespace ObjectMemory
