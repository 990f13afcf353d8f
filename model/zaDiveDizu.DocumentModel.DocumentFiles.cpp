/*
 * Keeps the one file service in a function-local static, made on first use; the getter lends a raw
 * pointer without sharing ownership.
 */
#include "model/zaDiveDizu.DocumentModel.DocumentFiles.h"

namespace {

std::shared_ptr<IdxDocumentFileService>& Service() {
  static std::shared_ptr<IdxDocumentFileService> service;
  return service;
}

}  // namespace

IdxDocumentFileService* GetDocumentFileService() { return Service().get(); }

void SetDocumentFileService(std::shared_ptr<IdxDocumentFileService> AService) { Service() = std::move(AService); }
