# Read by CTest after the test programs have listed their cases: the cases that take longest
# start first, beside the monkey run, instead of after hundreds of short ones, where the last
# of them would run on alone. Each costs seconds in the game build and up to a minute and a
# half under the sanitizers.
set(long_cases
  "AidSearch.FromEveryBenchmarkBoardTheHintKeepsTheLevelWinnable"
  "DifferentialPlay.EngineAndSettledModelAgreeOnRandomPlayOnEveryLevel"
  "RealLevels/UndoRestores.EachUndoReturnsExactlyToTheBoardBeforeItsMove/teleports  # GetParam() = teleports"
  "RealLevels/RedoReplays.EachRedoReturnsExactlyToTheBoardAfterItsMove/teleports  # GetParam() = teleports"
  "SolutionReplay.EveryStoredSolutionFinishesItsLevelInTheEngine"
  "RandomBoards.EngineAndSettledModelAgreeOnDrawnBoards"
  "RealLevels/UndoRestores.EachUndoReturnsExactlyToTheBoardBeforeItsMove/keys_and_doors  # GetParam() = keys_and_doors"
  "RealLevels/RedoReplays.EachRedoReturnsExactlyToTheBoardAfterItsMove/keys_and_doors  # GetParam() = keys_and_doors"
  "MoveBound.NeverOverestimatesOnTheSmallLevels"
  "Rating.FollowsTheOrderOfTheBuiltInLevels")
# Listed longest first; the costs sit above the whole-program tests' 20 and below the monkey's 100.
set(cost 90)
foreach(name IN LISTS long_cases)
  set_tests_properties("${name}" PROPERTIES COST ${cost})
  math(EXPR cost "${cost} - 5")
endforeach()
