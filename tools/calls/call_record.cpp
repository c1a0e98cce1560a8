// Notes the first call of each function of a program built with ZIZOVAZA_RECORD_CALLS, which compiles the game's code
// so that every function it keeps out of line calls __cyg_profile_func_enter. At exit the program writes, to the file
// that ZIZOVAZA_CALL_LOG names, the offset of each of its functions from the program's start, in the order of their
// first calls: one a line, in hexadecimal of 16 digits as nm prints addresses. scripts/code-order turns them into the
// names that the release link lays out in that order. Nothing here is itself recorded: this file is compiled without
// the instrumentation.

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include <dlfcn.h>

namespace {

// A table far larger than the functions of any of the programs, so that it never fills and its runs stay short.
constexpr std::size_t kSlotBits = 20;
constexpr std::size_t kSlots = std::size_t{1} << kSlotBits;

// Plain zeros, which the program starts with, rather than atomics, whose arrays would be set up by a static initializer
// of their own: that runs after the program's first calls, and would forget them.
std::uintptr_t s_seen[kSlots];
void* s_order[kSlots];
std::size_t s_count;

/// Any thread may call this, while others do.
void Note(void* address) {
  const auto function = reinterpret_cast<std::uintptr_t>(address);
  std::size_t slot = static_cast<std::size_t>((function * 0x9E3779B97F4A7C15ULL) >> (64 - kSlotBits));
  for (;;) {
    std::atomic_ref<std::uintptr_t> seen(s_seen[slot]);
    std::uintptr_t held = seen.load(std::memory_order_relaxed);
    if (held == 0 && seen.compare_exchange_strong(held, function, std::memory_order_relaxed)) {
      const std::size_t index = std::atomic_ref(s_count).fetch_add(1, std::memory_order_relaxed);
      std::atomic_ref(s_order[index]).store(address, std::memory_order_relaxed);
      return;
    }
    if (held == function) return;
    if (held != 0) slot = (slot + 1) & (kSlots - 1);
  }
}

void Write() {
  const char* path = std::getenv("ZIZOVAZA_CALL_LOG");
  if (path == nullptr || *path == '\0') return;
  Dl_info program{};
  if (dladdr(reinterpret_cast<void*>(&Write), &program) == 0) return;
  std::FILE* file = std::fopen(path, "w");
  if (file == nullptr) {
    std::fprintf(stderr, "cannot write the calls to %s\n", path);
    return;
  }
  const auto base = reinterpret_cast<std::uintptr_t>(program.dli_fbase);
  const std::size_t count = std::atomic_ref(s_count).load();
  for (std::size_t i = 0; i < count; ++i) {
    void* function = std::atomic_ref(s_order[i]).load(std::memory_order_relaxed);
    Dl_info found{};
    // Only the program's own functions: a library that it loads has none that the instrumentation reaches.
    if (function != nullptr && dladdr(function, &found) != 0 && found.dli_fbase == program.dli_fbase)
      std::fprintf(file, "%016zx\n", static_cast<std::size_t>(reinterpret_cast<std::uintptr_t>(function) - base));
  }
  std::fclose(file);
}

// Registered before anything of the program's own, so that it runs after all of theirs at exit.
[[gnu::constructor(101)]] void WriteAtExit() { std::atexit(Write); }

}  // namespace

// The names that the compiler calls.
#pragma clang diagnostic push
#pragma clang diagnostic ignored "-Wreserved-identifier"
extern "C" void __cyg_profile_func_enter(void* function, void*) { Note(function); }
extern "C" void __cyg_profile_func_exit(void*, void*) {}
#pragma clang diagnostic pop
