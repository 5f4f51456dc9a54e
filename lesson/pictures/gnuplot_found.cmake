# Run when `plot` is built, not when the build is configured, so that a gnuplot installed after
# configuring is found.
find_program(GNUPLOT gnuplot)
if(NOT GNUPLOT)
  message(FATAL_ERROR "gnuplot not found: apt-get install gnuplot-nox, then build plot again")
endif()
