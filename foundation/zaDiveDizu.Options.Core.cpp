#include "foundation/zaDiveDizu.Options.Core.h"

void TzaDiveDizuNotificationOptions::EndUpdate() {
  --FLockCount;
  DoChanged(TzaDiveDizuOptionsActions{});
}

void TzaDiveDizuNotificationOptions::Reset() {
  Updating([this] { DoReset(); });
}

void TzaDiveDizuNotificationOptions::Assign(const TzaDiveDizuNotificationOptions* ASource) {
  Updating([&] {
    if (!ASource) return Reset();
    AssignValues(*ASource);
  });
}

void TzaDiveDizuNotificationOptions::DoInnerOptionsChanged(TzaDiveDizuNotificationOptions* /*ASender*/,
                                                           const TzaDiveDizuNotificationOptionsChangedArgs& AArgs) {
  DoChanged(AArgs.Actions());
}

void TzaDiveDizuNotificationOptions::DoChanged(const TzaDiveDizuOptionsActions& AActions) {
  FChanges |= AActions;
  if (IsLocked()) return;
  if (!FChanges.Empty() && !FOnChanged.Empty()) {
    // A subscriber that raises leaves the set pending: it goes out again with the next delivery.
    const TzaDiveDizuNotificationOptionsChangedArgs args(FChanges);
    FOnChanged.Invoke(this, args);
  }
  FChanges = {};
}

void TzaDiveDizuNotificationOptions::Initialize() {
  CreateInnerOptions();
  SubscribeInnerOptions();
}

void TzaDiveDizuNotificationOptions::WatchInnerOptions(TzaDiveDizuNotificationOptions& AInner) {
  // The owner frees its inner objects with itself, so the subscription never outlives it.
  AInner.Changed().Add(
      [this](TzaDiveDizuNotificationOptions* ASender, const TzaDiveDizuNotificationOptionsChangedArgs& AArgs) {
        DoInnerOptionsChanged(ASender, AArgs);
      });
}

void TdxDocumentCapabilitiesOptions::CreateInnerOptions() {
  TInherited::CreateInnerOptions();
  FNumbering = Create<TdxNumberingOptions>();
  FCharacterFormattingDetailed = Create<TdxCharacterFormattingDetailedOptions>();
}

void TdxDocumentCapabilitiesOptions::SubscribeInnerOptions() {
  TInherited::SubscribeInnerOptions();
  WatchInnerOptions(*FNumbering);
  WatchInnerOptions(*FCharacterFormattingDetailed);
}

void TdxDocumentCapabilitiesOptions::DoReset() {
  TInherited::DoReset();
  ResetInnerOptions(*FNumbering);
  ResetInnerOptions(*FCharacterFormattingDetailed);
}

void TdxDocumentCapabilitiesOptions::AssignValues(const TzaDiveDizuNotificationOptions& ASource) {
  TInherited::AssignValues(ASource);
  const auto* source = dynamic_cast<const TdxDocumentCapabilitiesOptions*>(&ASource);
  if (!source) return;
  FNumbering->Assign(source->FNumbering.get());
  FCharacterFormattingDetailed->Assign(source->FCharacterFormattingDetailed.get());
}
