/*
 * Checks that a document store on one file keeps its promises when several users share it, when
 * the disk refuses a write, when work fails midway and when seeds are loaded again. Several tests
 * open a second store on the same path to see what really reached the file.
 */
#include "platform/local/document_store.h"

#include <thread>

#include <gtest/gtest.h>

#include "platform/outside_world.h"
#include "support/refusing_disk.h"
#include "support/temp_folder.h"

namespace zv {
namespace {

class DocumentStoreTest : public testing::Test {
 protected:
  TempFolder folder;
  std::filesystem::path file = folder.Path() / "backend.db";
};

TEST_F(DocumentStoreTest, DevicesThatShareItLoseNoUpdate) {
  constexpr int kDevices = 4;
  constexpr int kRounds = 50;
  const auto count = [&] {
    DocumentStore store(file);
    for (int i = 0; i < kRounds; ++i) {
      // Reading and writing inside one atomic step is what keeps the count right. Otherwise two
      // devices could both read 7 and both write 8, losing an update.
      store.Atomically([&] { store.Put("counters", "n", store.Get("counters", "n").value_or(0).AsInt() + 1); });
    }
  };
  std::vector<std::jthread> devices;
  devices.reserve(kDevices);
  for (int i = 0; i < kDevices; ++i) devices.emplace_back(count);
  // Destroying the threads joins them, so all 4 * 50 = 200 increments are finished before the
  // count is read.
  devices.clear();
  EXPECT_EQ(DocumentStore(file).Get("counters", "n"), Value(kDevices * kRounds));
}

TEST_F(DocumentStoreTest, AFullDiskIsAServerThatCannotSave) {
  DocumentStore store(file);
  store.Put("saves", "a", 1);
  {
    // Writes are refused only within this block. Afterwards the same store must still hold the old
    // value and accept new ones.
    const RefusingDisk full;
    EXPECT_THROW(store.Put("saves", "b", std::string(10'000, 'b')), ServiceError);
    EXPECT_THROW(store.Atomically([&] { store.Put("saves", "a", std::string(10'000, 'a')); }), ServiceError);
  }
  EXPECT_EQ(store.Get("saves", "a"), Value(1));
  EXPECT_FALSE(store.Get("saves", "b"));
  store.Put("saves", "b", 2);
  EXPECT_EQ(DocumentStore(file).Get("saves", "b"), Value(2));
}

TEST_F(DocumentStoreTest, FailedWorkLeavesNothingBehind) {
  DocumentStore store(file);
  const Value original = Value::Object({{"saved", DateTime::MinValue()}});
  store.Put("saves", "a", original);
  const auto failHalfWay = [&] {
    store.Delete("saves", "a");
    // The inner step succeeds, but it belongs to the outer one, so the later throw must undo it
    // together with the deletion.
    store.Atomically([&] { store.Put("saves", "b", 1); });
    throw std::runtime_error("half-way");
  };
  EXPECT_THROW(store.Atomically(failHalfWay), std::runtime_error);
  EXPECT_EQ(store.List("saves"), (OrderedMap<std::string, Value>{{"a", original}}));
}

TEST_F(DocumentStoreTest, EachCollectionIsSeededOnce) {
  const std::filesystem::path seeds = folder.Write("seeds/codes.json", R"({"A": 1, "B": 2})").parent_path();
  DocumentStore store(file);
  store.Seed(seeds);
  store.Delete("codes", "A");
  folder.Write("seeds/rivals.json", R"({"r1": {"level": 9}})");
  // The codes were seeded before, so the deleted "A" stays away, while the newly added rivals are
  // still picked up.
  store.Seed(seeds);
  EXPECT_EQ(store.List("codes").Keys(), std::vector<std::string>{"B"});
  EXPECT_EQ(store.Get("rivals", "r1"), Value::Object({{"level", 9}}));
}

}  // namespace
}  // namespace zv
