#pragma once
// The base of the ad units: a unit id, the receiver of the current show's results, and
// the load/show operations each kind of unit fills in. Results reach the receiver on the
// main thread.

#include <functional>
#include <memory>
#include <string>

class AdMobBase {
public:
    enum class Result { NotLoaded = 0, Request = 1, Failed = 2, Cancel = 3, Success = 4 };
    using ResultCallback = std::function<void(Result)>;

    // unit ids (template settings); only AosId is read
    std::string AosId;
    std::string IosId;
    std::string AosTestId;
    std::string IosTestId;

    ResultCallback CallbackResult;

    AdMobBase() = default;
    AdMobBase(const AdMobBase&) = delete;
    AdMobBase& operator=(const AdMobBase&) = delete;
    virtual ~AdMobBase() = default;

    virtual bool IsValid() const { return !AosId.empty(); }
    virtual bool IsRequest() const { return isRequest; }
    virtual void SetIsRequest(bool value) { isRequest = value; }
    virtual bool IsLoaded() const { return false; }
    virtual void Init() {}
    // Keeps the callback; returns whether an ad is (or will be) shown.
    virtual bool Show(ResultCallback callback);
    virtual void Request(bool force);
    virtual void Close() {}

    const std::string& AdUnitID() const { return AosId; }

protected:
    void Hand(Result result) const;

    bool isRequest = false;
    // Answers of the ads service check it: a unit gone with its manager ignores them.
    std::shared_ptr<bool> alive = std::make_shared<bool>(true);
};
