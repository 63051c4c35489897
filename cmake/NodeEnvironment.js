// Linked before the node programs: they see the environment node was started with, as the
// native program sees its own (SOURCE_DATE_EPOCH, the DICECRICKET_ settings).
Module['preRun'] = Module['preRun'] || [];
Module['preRun'].push(function () {
  Object.assign(ENV, process.env);
});
