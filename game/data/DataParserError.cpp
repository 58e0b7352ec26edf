#include "data/DataParserError.h"

bool DataParserError::Value = false;
