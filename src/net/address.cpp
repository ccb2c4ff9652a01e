/*
 * Splits a typed address at its port colon, with brackets keeping the colons of a v6 host apart
 * from it. An empty port, as in "host:", gives the default. The host may already be overwritten
 * when the result is false, while the port is set only on success.
 */
#include "net/address.h"

namespace ek::net {

bool SplitAddress(const std::string& text, uint16_t defaultPort, std::string& host, uint16_t& port)
{
    std::string rest;
    if (!text.empty() && text.front() == '[') {
        const size_t close = text.find(']');
        if (close == std::string::npos)
            return false;
        host = text.substr(1, close - 1);
        rest = text.substr(close + 1);
        if (!rest.empty() && rest.front() != ':')
            return false;
        if (!rest.empty())
            rest.erase(0, 1);
    } else {
        const size_t colon = text.rfind(':');
        host = colon == std::string::npos ? text : text.substr(0, colon);
        rest = colon == std::string::npos ? "" : text.substr(colon + 1);
    }
    if (host.empty())
        return false;
    if (rest.empty()) {
        port = defaultPort;
        return true;
    }
    // Five digits at most keep stoul from overflowing; 99999 still gets through and fails the
    // range check.
    if (rest.size() > 5 || rest.find_first_not_of("0123456789") != std::string::npos)
        return false;
    const unsigned long value = std::stoul(rest);
    if (value < 1 || value > 65535)
        return false;
    port = uint16_t(value);
    return true;
}

} // namespace ek::net
