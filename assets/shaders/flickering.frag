// Flashes a sprite in a colour, starting lit, and leaves it as it was when the effect's time is over.
// u_flickerColor: its alpha is how fully a flash covers the sprite's own colours.
// u_repeats: the number of flashes in that time; 0 flashes once in each such time, for ever.
// u_algorithm: 0 each flash fades out; 1 it switches on and off; 2 it gutters like a candle.

#ifdef GL_FRAGMENT_PRECISION_HIGH
precision highp float;
#else
precision mediump float;
#endif

uniform sampler2D u_texture;
uniform int u_algorithm;
uniform vec4 u_flickerColor;
uniform int u_repeats;

varying vec4 v_color;
varying vec2 v_texCoord;
varying float v_progress;
varying float v_cycle;

float flash(float phase) {
    if (u_algorithm == 1)
        return step(phase, 0.5);
    float fade = 1.0 - smoothstep(0.0, 1.0, phase);
    return u_algorithm == 2 ? fade * (0.6 + 0.25 * cos(phase * 47.0) + 0.15 * cos(phase * 113.0)) : fade;
}

void main() {
    float phase = u_repeats > 0 ? fract(v_progress * float(u_repeats)) : v_cycle;
    float running = u_repeats > 0 && v_progress > 0.9999 ? 0.0 : 1.0;
    vec4 color = texture2D(u_texture, v_texCoord);
    color.rgb = mix(color.rgb, u_flickerColor.rgb * color.a, flash(phase) * running * u_flickerColor.a);
    gl_FragColor = color * v_color;
}
