# Runs the game in a real window under a virtual display with a short script,
# then the same script headless, and compares their screenshots: with the
# software renderer and the same --screen both must hold the same pixels.
#   -DGAME=<the game binary> -DXVFB_RUN=<xvfb-run> -DSCRIPT=<script> -DWORK=<folder>
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/window ${WORK}/headless)
set(ENV{SDL_RENDER_DRIVER} software)
# A real window on the virtual display, whatever the test run chose for headless tests.
set(ENV{SDL_VIDEODRIVER} x11)
set(ENV{SDL_AUDIODRIVER} dummy)
set(common --screen 540x960 --language en --seed 7 --script ${SCRIPT})

# Under the sanitizers the window run leaves leaks inside the system's X and
# D-Bus libraries (some of them unloaded before the report); our own code is
# checked for leaks by the headless run below and the unit tests.
set(asan_options "$ENV{ASAN_OPTIONS}")
set(ENV{ASAN_OPTIONS} "${asan_options}:detect_leaks=0")
execute_process(
  COMMAND ${XVFB_RUN} -a -s "-screen 0 1280x1024x24" ${GAME} ${common}
          --data-dir ${WORK}/window/data --screenshot-dir ${WORK}/window
  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 60)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the window run gave ${rc}\n${out}\n${err}")
endif()
if(NOT err MATCHES "on x11, drawn by the software renderer")
  message(FATAL_ERROR "the window did not open on the virtual display with the software renderer\n${err}")
endif()
if(NOT EXISTS ${WORK}/window/smoke.png)
  message(FATAL_ERROR "the window run wrote no screenshot\n${err}")
endif()

set(ENV{ASAN_OPTIONS} "${asan_options}")
execute_process(
  COMMAND ${GAME} --headless ${common} --data-dir ${WORK}/headless/data --screenshot-dir ${WORK}/headless
  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 60)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the headless run gave ${rc}\n${out}\n${err}")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${WORK}/window/smoke.png ${WORK}/headless/smoke.png
                RESULT_VARIABLE differ)
if(NOT differ EQUAL 0)
  message(FATAL_ERROR "the window's screenshot differs from the headless one")
endif()
