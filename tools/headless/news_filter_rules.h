// The driver's news filter, given on the command line as a list of rules separated by
// ";": "all" (every rule must accept an item) or "any" (one is enough, the default);
// "category=N" or "category!=N"; "club" (his own club's teams) or "club=MODE";
// "status=K" or "status!=K"; "text~P" (contains), "text!~P" (does not contain), "text^P"
// (begins with), "text$P" (ends with), "text=P" (equals), "text!=P" (differs); only "~"
// and "!~" ignore case.
#pragma once

#include <string>

class NEWS_FILTER;

// Adds the rules to the filter and sets its mode; false, with what was not understood,
// for an empty list, an unknown rule or a value out of range.
bool parse_news_filter_rules(const std::string &rules, NEWS_FILTER &filter, std::string &failure);
