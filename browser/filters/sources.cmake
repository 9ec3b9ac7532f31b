# The browser's filter window, its page base and its pages.
list(APPEND BROWSER_SOURCES
  filters/Filter.cpp filters/Filter.h
  filters/FilterDialog.cpp filters/FilterDialog.h
  filters/FiltersContainer.cpp filters/FiltersContainer.h
  filters/Trend.cpp filters/Trend.h
  filters/TimeMachine.cpp filters/TimeMachine.h
  filters/ConsolidationFilter.cpp filters/ConsolidationFilter.h
  filters/ImpulsFilter.cpp filters/ImpulsFilter.h
  filters/ExchangesWidget.cpp filters/ExchangesWidget.h
  filters/Fill.cpp filters/Fill.h
  filters/Clear.cpp filters/Clear.h
  filters/PageLayout.h)
# The pages that test prices, volumes, fundamentals and indicator values,
# with the shared frames of the level and crossing pages.
list(APPEND BROWSER_SOURCES
  filters/IndicatorRun.h
  filters/LevelFilter.cpp filters/LevelFilter.h
  filters/CrossingFilter.cpp filters/CrossingFilter.h
  filters/VolumeFilter.cpp filters/VolumeFilter.h
  filters/RSIFilter.cpp filters/RSIFilter.h
  filters/StochasticFilter.cpp filters/StochasticFilter.h
  filters/Price.cpp filters/Price.h
  filters/UpToDate.cpp filters/UpToDate.h
  filters/VolumeBreakOut.cpp filters/VolumeBreakOut.h
  filters/MoneyFlow.cpp filters/MoneyFlow.h
  filters/MovingAverage.cpp filters/MovingAverage.h
  filters/OVVolatilityFilter.cpp filters/OVVolatilityFilter.h
  filters/MedianFilter.cpp filters/MedianFilter.h
  filters/DPOFilter.cpp filters/DPOFilter.h
  filters/PE.cpp filters/PE.h)
