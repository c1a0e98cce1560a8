#pragma once

namespace zv {

/// The way in for tests that set up a record directly, as a save on the device would hold it. The game changes records
/// only through their repositories' operations.
class RecordFixture {
 public:
  template <class Repository>
  static auto& Edit(Repository& repository) {
    return repository.MutablePlayerData();
  }
};

}  // namespace zv
