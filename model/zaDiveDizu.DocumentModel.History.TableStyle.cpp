#include "model/zaDiveDizu.DocumentModel.History.TableStyle.h"
