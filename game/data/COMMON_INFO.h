#pragma once
// Reads the named game constants. GetValue<T> converts the stored float by the
// platform's invariant change of type (data/ChangeType.h); a missing row gives the
// default of T.

#include <string_view>

#include "data/ChangeType.h"
#include "data/records/CommonInfo.h"

class COMMON_INFO {
public:
    static CommonInfoTable* Table();
    static int Total();
    static const CommonInfo* Get(std::string_view id);

    template <typename T>
    static T GetValue(std::string_view id) {
        const CommonInfo* row = Get(id);
        if (row == nullptr) {
            return T{};
        }
        return ChangeType<T>(row->Value);
    }
};
