# Runs at every build. Only files that have changed are copied.
file(COPY ${SOURCE}/data/ ${SOURCE}/packaging/start-test DESTINATION ${DESTINATION} PATTERN data/standard EXCLUDE)
file(COPY ${SOURCE}/data/standard/ DESTINATION ${DESTINATION}/standard.dat)
