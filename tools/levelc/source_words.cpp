/*
 * Cuts a line into words without copying: the results are views into the caller's text and must
 * not outlive it. Trim drops a trailing carriage return, but SplitWords treats it as part of a
 * word, so lines are trimmed first.
 */
#include "source_words.h"

namespace levelc {

std::string_view Trim(std::string_view s)
{
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r'))
        s.remove_suffix(1);
    return s;
}

std::vector<std::string_view> SplitWords(std::string_view s)
{
    std::vector<std::string_view> words;
    size_t i = 0;
    while (i < s.size()) {
        while (i < s.size() && (s[i] == ' ' || s[i] == '\t'))
            ++i;
        const size_t start = i;
        while (i < s.size() && s[i] != ' ' && s[i] != '\t')
            ++i;
        // After trailing blanks start equals i at the end of the text, and this test keeps an
        // empty word out of the list.
        if (i > start)
            words.push_back(s.substr(start, i - start));
    }
    return words;
}

} // namespace levelc
