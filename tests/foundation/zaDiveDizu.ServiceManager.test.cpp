/*
 * Checks how TdxServiceManager keeps services by type. An object is registered directly or through
 * a creator that runs on demand, and GetService returns it or null. The greeter's Id shows which
 * object came back.
 */
#include "foundation/zaDiveDizu.ServiceManager.h"

#include <gtest/gtest.h>

namespace {

class IdxGreeter {
public:
  virtual ~IdxGreeter() = default;
  virtual int Id() const = 0;
};

class TGreeter : public IdxGreeter {
public:
  explicit TGreeter(int AId) : FId(AId) {}
  int Id() const override { return FId; }

private:
  int FId;
};

// ObjectToRegister calls shared_from_this, so an instance must already be owned by a shared_ptr.
class TGreeterCreator : public IdxServiceCreatorCallback, public std::enable_shared_from_this<TGreeterCreator> {
public:
  std::shared_ptr<void> Create(IdxServiceContainer&, std::type_index) override {
    ++Calls;
    if (ReturnNull) return nullptr;
    // Converts to IdxGreeter before the type is erased to void, since a void pointer may only be
    // cast back to the type it came from.
    return std::static_pointer_cast<IdxGreeter>(std::make_shared<TGreeter>(Calls));
  }
  std::shared_ptr<IdxServiceCreatorCallback> ObjectToRegister() override { return shared_from_this(); }
  int Calls = 0;
  bool ReturnNull = false;
};

TEST(ServiceManager, FirstRegistrationStaysAndNotifiesOnce) {
  TdxServiceManager manager;
  int changes = 0;
  manager.ServiceListChanged().Add([&](void* ASender) {
    EXPECT_EQ(ASender, &manager);
    ++changes;
  });
  manager.AddService<IdxGreeter>(std::make_shared<TGreeter>(1));
  manager.AddService<IdxGreeter>(std::make_shared<TGreeter>(2));
  EXPECT_EQ(manager.GetService<IdxGreeter>()->Id(), 1);
  EXPECT_EQ(changes, 1);
  // Removing an unregistered type is harmless and sends no notification.
  manager.RemoveService<int>();
  EXPECT_EQ(changes, 1);
  manager.RemoveService<IdxGreeter>();
  EXPECT_EQ(changes, 2);
  EXPECT_EQ(manager.GetService<IdxGreeter>(), nullptr);
}

TEST(ServiceManager, UnregisteredServiceIsNull) {
  TdxServiceManager manager;
  EXPECT_EQ(manager.GetService<IdxGreeter>(), nullptr);
  EXPECT_FALSE(manager.ServiceExists<IdxGreeter>());
}

// A null result leaves the creator registered, so the next request asks again. Calls ends at 2:
// one null, one success, none for the third request.
TEST(ServiceManager, CreatorIsReplacedByItsFirstNonNullResult) {
  TdxServiceManager manager;
  auto creator = std::make_shared<TGreeterCreator>();
  creator->ReturnNull = true;
  manager.AddServiceCreator<IdxGreeter>(*creator);
  EXPECT_TRUE(manager.ServiceExists<IdxGreeter>());
  EXPECT_EQ(manager.GetService<IdxGreeter>(), nullptr);
  creator->ReturnNull = false;
  auto first = manager.GetService<IdxGreeter>();
  auto second = manager.GetService<IdxGreeter>();
  EXPECT_EQ(first, second);
  EXPECT_EQ(creator->Calls, 2);
}

}  // namespace
