#pragma once

// The page layout of a document for code without a view (page numbers in fields, mail
// merge, temporary layouts): every document server registers one in its model.

#include "model/zaDiveDizu.DocumentModel.HostServices.h"
#include <cstdint>

#include <memory>

class TdxInnerDiveDizuDocumentServer;
class TdxPrintMeasurer;
class TdxEventArgs;

class TdxDocumentServerLayoutService : public IdxDocumentLayoutService {
public:
  explicit TdxDocumentServerLayoutService(TdxInnerDiveDizuDocumentServer& AServer);
  ~TdxDocumentServerLayoutService() override;
  TdxDocumentServerLayoutService(const TdxDocumentServerLayoutService&) = delete;
  TdxDocumentServerLayoutService& operator=(const TdxDocumentServerLayoutService&) = delete;

  // The cached layout's page ordinal; -1 while there is no cached layout or the position is on no page.
  int32_t GetPageOrdinal(const TdxPieceTable& APieceTable, int32_t ALogPosition) override;
  TdxDocumentLayout* CalculateDocumentLayout() override;
  // A server of its own for ADocumentModel, which it adopts; that server registers the answer.
  std::shared_ptr<IdxDocumentLayoutService> CreateService(TdxDocumentModel& ADocumentModel) override;
  void RemoveService(TdxDocumentModel& ADocumentModel) override;
  void ResetLayout() override;
  // From the cached layout, made first when there is none.
  TdxLayoutDependentTexts GetLayoutDependentTexts() override;

  // None before the first CalculateDocumentLayout and after a reset.
  TdxDocumentLayout* GetCachedLayout() const { return FCachedLayout.get(); }
  TdxInnerDiveDizuDocumentServer& GetServer() const { return FServer; }
  // Registers a layout service for AServer in its model and takes the one it replaces out.
  static void Register(TdxInnerDiveDizuDocumentServer& AServer);
  // Takes AServer's own service out of its model, if that is still the one registered.
  static void Unregister(TdxInnerDiveDizuDocumentServer& AServer);

private:
  void OnDocumentModelBeforeEndDocumentUpdate(const TdxEventArgs& AArgs);
  void Unsubscribe();

  TdxInnerDiveDizuDocumentServer& FServer;
  // A server made by CreateService, freed by RemoveService.
  std::unique_ptr<TdxInnerDiveDizuDocumentServer> FOwnedServer;
  // The layout measures through it: it goes after the layout.
  std::unique_ptr<TdxPrintMeasurer> FMeasurer;
  std::unique_ptr<TdxDocumentLayout> FCachedLayout;
  uint64_t FSubscription = 0;
  bool FSubscribed = false;
};
