/*
 * Names the shell table and compiles its string-keyed row reader.
 */
#include "data/records/ShellInfo.h"

ShellInfoTable::ShellInfoTable() : DataParser("ShellInfo") {}

template class DataParser<std::string, ShellInfo>;
