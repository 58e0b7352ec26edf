#pragma once
// What the registry knows of every table: how many rows it holds.

class IDataParser {
public:
    virtual ~IDataParser() = default;
    virtual int Total() const = 0;
};
