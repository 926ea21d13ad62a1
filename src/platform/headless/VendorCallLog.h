// What the recording vendor fakes were asked to do: each call with its arguments as text, in
// order. The ad, web-view and Java fakes share one log, so a run shows their calls
// interleaved as the game made them.
#pragma once

#include <string>
#include <vector>

struct VendorCall {
    std::string call;  // "banner.LoadAd", "webview.SetMargins", "java.CallStatic", ...
    std::vector<std::string> arguments;
};

class VendorCallLog {
public:
    void Record(std::string call, std::vector<std::string> arguments = {}) {
        _calls.push_back({std::move(call), std::move(arguments)});
    }
    // Every call so far, oldest first.
    const std::vector<VendorCall>& calls() const { return _calls; }
    // The calls since the previous call of this function.
    std::vector<VendorCall> TakeNew() {
        std::vector<VendorCall> fresh(_calls.begin() + static_cast<std::ptrdiff_t>(_taken),
                                      _calls.end());
        _taken = _calls.size();
        return fresh;
    }

private:
    std::vector<VendorCall> _calls;
    size_t _taken = 0;
};
