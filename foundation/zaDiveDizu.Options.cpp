/*
 * Holds the option code that needs more than a table entry: clamping the zoom range, following a
 * data source that may be destroyed, cycling through editor colours, and building, watching and
 * resetting the per-view layout objects. Zoom and mail-merge options put their own steps around
 * the inherited table-driven reset and copy. The layout objects must be created before they are
 * watched or reset.
 */
#include "foundation/zaDiveDizu.Options.h"

#include <algorithm>

void TzaDiveDizuBehaviorOptions::SetMaxZoomFactor(float AValue) {
  // The lower bound is applied before the upper one. With a minimum of 2, a request for 1 gives 2
  // and a request for 8 gives 5.
  SetOption(FMaxZoomFactor, std::min(std::max(AValue, FMinZoomFactor), DefaultMaxZoomFactor),
            TzaDiveDizuOptionsAction::MaxZoomFactor);
}

void TzaDiveDizuBehaviorOptions::SetMinZoomFactor(float AValue) {
  SetOption(FMinZoomFactor, std::max(std::min(AValue, FMaxZoomFactor), DefaultMinZoomFactor),
            TzaDiveDizuOptionsAction::MinZoomFactor);
}

void TzaDiveDizuBehaviorOptions::DoReset() {
  Updating([this] { TInherited::DoReset(); });
}

void TzaDiveDizuBehaviorOptions::AssignValues(const TzaDiveDizuNotificationOptions& ASource) {
  // The table copies the maximum first. A source range wholly below the current
  // minimum takes its minimum first, or the clamps would keep part of the old range.
  const auto* source = dynamic_cast<const TzaDiveDizuBehaviorOptions*>(&ASource);
  // With a current range of [2, 4] and a source of [0.5, 1], taking 0.5 first lets the maximum
  // fall to 1. Copying 1 first would clamp it to 2 and end at [0.5, 2].
  if (source && source->FMaxZoomFactor < FMinZoomFactor) SetMinZoomFactor(source->FMinZoomFactor);
  TInherited::AssignValues(ASource);
}

void TzaDiveDizuMailMergeOptions::SetDataSource(TdxDataSetLink* AValue) {
  if (FDataSource == AValue) return;
  // The old subscription is removed through FDataSource, so this must come before the pointer
  // changes.
  StopWatchingDataSource();
  FDataSource = AValue;
  if (FDataSource)
    FDataSourceWatch = FDataSource->Destroying().Add([this](TdxDataSetLink*) { SetDataSource(nullptr); });
  DoChanged(TzaDiveDizuOptionsAction::DataSource);
}

void TzaDiveDizuMailMergeOptions::StopWatchingDataSource() {
  if (FDataSource && FDataSourceWatch) FDataSource->Destroying().Remove(*FDataSourceWatch);
  FDataSourceWatch.reset();
}

void TzaDiveDizuMailMergeOptions::DoReset() {
  // Neither the data source nor the separators are in the property table, so both are cleared by
  // hand.
  SetDataSource(nullptr);
  TInherited::DoReset();
  FCustomSeparators.Clear();
}

void TzaDiveDizuMailMergeOptions::AssignValues(const TzaDiveDizuNotificationOptions& ASource) {
  if (const auto* source = dynamic_cast<const TzaDiveDizuMailMergeOptions*>(&ASource)) {
    FCustomSeparators.Assign(source->FCustomSeparators);
    SetDataSource(source->FDataSource);
  }
  TInherited::AssignValues(ASource);
}

TdxAlphaColor TdxRangePermissionOptions::GetColor() {
  // After the eighth colour the index is 8, so the ninth call starts again at the first.
  if (FColorIndex >= DefaultColors.size()) FColorIndex = 0;
  return DefaultColors[FColorIndex++];
}

void TdxViewLayoutOptionsBase::Assign(const TzaDiveDizuNotificationOptions* ASource) {
  // Null means back to the defaults.
  if (!ASource) return Reset();
  AssignValues(*ASource);
}

void TdxViewLayoutOptionsBase::DoReset() {
  TzaDiveDizuNotificationOptions::DoReset();
  // The defaults come from virtual methods, so the concrete view decides them.
  SetAllowTablesToExtendIntoMargins(GetDefaultAllowTablesToExtendIntoMargins());
  SetMatchHorizontalTableIndentsToTextEdge(GetDefaultMatchHorizontalTableIndentsToTextEdge());
}

void TdxViewLayoutOptionsBase::AssignValues(const TzaDiveDizuNotificationOptions& ASource) {
  TzaDiveDizuNotificationOptions::AssignValues(ASource);
  const auto* source = dynamic_cast<const TdxViewLayoutOptionsBase*>(&ASource);
  if (!source) return;
  SetAllowTablesToExtendIntoMargins(source->FAllowTablesToExtendIntoMargins);
  SetMatchHorizontalTableIndentsToTextEdge(source->FMatchHorizontalTableIndentsToTextEdge);
}

std::unique_ptr<TdxDraftViewLayoutOptions> TzaDiveDizuLayoutOptions::CreateDraftViewLayoutOptions() {
  return Create<TdxDraftViewLayoutOptions>();
}

std::unique_ptr<TdxPrintLayoutViewLayoutOptions> TzaDiveDizuLayoutOptions::CreatePrintLayoutViewLayoutOptions() {
  return Create<TdxPrintLayoutViewLayoutOptions>();
}

std::unique_ptr<TdxSimpleViewLayoutOptions> TzaDiveDizuLayoutOptions::CreateSimpleViewLayoutOptions() {
  return Create<TdxSimpleViewLayoutOptions>();
}

void TzaDiveDizuLayoutOptions::CreateInnerOptions() {
  TzaDiveDizuNotificationOptions::CreateInnerOptions();
  FDraftView = CreateDraftViewLayoutOptions();
  FPrintLayoutView = CreatePrintLayoutViewLayoutOptions();
  FSimpleView = CreateSimpleViewLayoutOptions();
}

void TzaDiveDizuLayoutOptions::SubscribeInnerOptions() {
  TzaDiveDizuNotificationOptions::SubscribeInnerOptions();
  WatchInnerOptions(*FDraftView);
  WatchInnerOptions(*FPrintLayoutView);
  WatchInnerOptions(*FSimpleView);
}

void TzaDiveDizuLayoutOptions::DoReset() {
  TzaDiveDizuNotificationOptions::DoReset();
  ResetInnerOptions(*FDraftView);
  ResetInnerOptions(*FPrintLayoutView);
  ResetInnerOptions(*FSimpleView);
}
