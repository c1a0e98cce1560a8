/*
 * Keeps two loaded copies of one record as shared pointers and serves a current record that is one
 * of them or a fresh default. The loads fill the copies, `SelectSnapshot` makes both point at one
 * object, and reads and saves then work on that object. Device writes happen within the call,
 * while cloud sends are tasks that `Save` only flags.
 */
#include "playerdata/records/data_repository.h"

#include "core/time/time_service.h"
#include "playerdata/records/save_load_helper.h"

namespace zv {

DataRepository::DataRepository(const RecordType& type, std::string playerId)
    : _type(type), _playerId(std::move(playerId)) {}

// The answer is cached, so a later load replaces a copy but not the record handed out here;
// `SelectSnapshot` renews it.
BasePlayerComponent& DataRepository::CurrentRecord() const {
  if (!_current) _current = Snapshot();
  if (!_current) _current = CreateDefaultData();
  return *_current;
}

DataRepository::RecordPtr DataRepository::CreateDefaultData() const {
  _device = _type.make();
  _device->PlayerId = BasePlayerComponent::OwnerId(_playerId);
  WriteToDevice();
  return _device;
}

void DataRepository::WriteToDevice() const {
  if (!_readOnly) SaveLoadHelper::SaveToDevice(_type, *_device);
}

void DataRepository::Save() {
  CurrentRecord().LastSaveTime = TimeService::CurrentTime();
  _needsUpload = true;
  _device = _current;
  WriteToDevice();
}

Task<> DataRepository::LoadOffline(std::string playerId) {
  _playerId = std::move(playerId);
  _device = SaveLoadHelper::LoadFromDevice(_type);
  co_await NextFrame();
}

Task<> DataRepository::LoadOnline(std::string playerId) {
  _playerId = std::move(playerId);
  _cloud.reset();
  if (!_playerId.empty()) _cloud = co_await SaveLoadHelper::LoadFromFirestore(_type, _playerId);
}

void DataRepository::SelectSnapshot(bool selectLocal, bool saveOnline) {
  if (!_playerId.empty()) {
    // Choosing a copy that is absent empties both, so the next read makes a default record.
    _device = _cloud = selectLocal ? _device : _cloud;
    if (_device) {
      _device->PlayerId = BasePlayerComponent::OwnerId(_playerId);
      WriteToDevice();
      if (saveOnline) ForeSaveFirestore().Forget();
    }
  }
  _current = Snapshot();
}

void DataRepository::SaveFirestore() {
  if (_needsUpload && !_playerId.empty()) ForeSaveFirestore().Forget();
}

Task<bool> DataRepository::ForeSaveFirestore() {
  if (_readOnly) co_return false;
  if (!_device) co_return true;
  co_return co_await SaveLoadHelper::SaveToFirestore(_type, *_device);
}

Task<> DataRepository::Delete() { return SaveLoadHelper::DeleteAll(_type, _playerId); }

}  // namespace zv
