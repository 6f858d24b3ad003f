/*
 * Keeps raw pointers to tickers, each of which knows its list and slot. A ticker that leaves only
 * empties its slot, so positions hold during a pass; the gaps are closed at its end.
 */
#include "engine/schedule/TickList.h"

#include "engine/base/Ref.h"

namespace engine {

Ticker::~Ticker() {
  if (_list) _list->_tickers[_slot] = nullptr;
}

uint64_t Ticker::join(TickList& list) {
  if (!_list) {
    _list = &list;
    _slot = list._tickers.size();
    list._tickers.push_back(this);
  }
  return list._pass;
}

TickList::~TickList() {
  for (Ticker* ticker : _tickers) {
    if (ticker) ticker->_list = nullptr;
  }
}

void TickList::tick(float dt) {
  ++_pass;
  // The count is taken beforehand: tickers that join during the pass are first stepped in the
  // next.
  for (size_t i = 0, count = _tickers.size(); i < count; ++i) {
    Ticker* ticker = _tickers[i];
    if (!ticker || ticker->_paused) continue;
    const RefPtr<Ref> keepAlive(ticker->_owner);
    if (!ticker->tick(dt, _pass)) {
      ticker->_list = nullptr;
      _tickers[i] = nullptr;
    }
  }
  size_t kept = 0;
  for (Ticker* ticker : _tickers) {
    if (!ticker) continue;
    ticker->_slot = kept;
    _tickers[kept++] = ticker;
  }
  _tickers.resize(kept);
}

}  // namespace engine
