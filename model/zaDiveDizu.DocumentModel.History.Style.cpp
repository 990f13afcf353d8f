#include "model/zaDiveDizu.DocumentModel.History.Style.h"
